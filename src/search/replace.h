// Replacing occurrences of the remembered search text.
#pragma once

#include "search/find.h"

namespace morvane {

// mode 1 asks for the search and replacement texts (and with option A goes on
// through the following occurrences); mode 2 replaces the next occurrence with
// the remembered texts. The outcome is that of the first search.
SearchOutcome ReplaceOccurrences(int mode);

// The replace command.
void ReplaceCommand();

}  // namespace morvane
