// The check that the full-screen window shows the active buffer as it stands.
#pragma once

#include "support/session.h"

namespace morvane::testing {

// Every row of the full-screen window shows its line: the line on row r is the
// (r - 1)-th successor of TopLine, cut at the window's offset and width; and
// CurLine is the line on the cursor's row.
void ExpectWindowShowsItsLines(const Session& s);

}  // namespace morvane::testing
