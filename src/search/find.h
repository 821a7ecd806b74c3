// Finding the remembered search text in the active buffer.
#pragma once

#include "search/options.h"

namespace morvane {

// Refused: no text to search for, or the window is too narrow for it; the
// refusal has been reported already.
enum class SearchOutcome { Found, NotFound, Refused };

// A hit becomes CurLine, is shown on the window's first or
// second row and gets the cursor on its last character; the window itself is
// left for the caller to redraw.
SearchOutcome FindOccurrence(SearchMode mode);

// The find command.
void SearchCommand();

}  // namespace morvane
