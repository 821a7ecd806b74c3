// Replacing occurrences of the remembered search text.
#pragma once

#include "search/find.h"

namespace morvane {

// Asking for the texts, option A goes on through the following occurrences;
// again, the next occurrence is replaced with the remembered texts. The
// outcome is that of the first search.
SearchOutcome ReplaceOccurrences(SearchMode mode);

// The replace command.
void ReplaceCommand();

}  // namespace morvane
