// The active buffer of a session as lines with its marks, for tests that
// compare the text, the block and the cursor before and after a command.
#pragma once

#include <string>
#include <vector>

namespace morvane::testing {

// The active buffer as lines: | at the cursor, [ and ] around a shown block,
// ~ for columns past a line's end that a mark needs; the window's first line
// leads.
std::vector<std::string> Shown();

}  // namespace morvane::testing
