// A second file beside the active one, set up as loading it with F5 leaves it,
// for the tests of what works on two files before that command exists.
#pragma once

#include <string>
#include <vector>

namespace morvane::testing {

// The secondary buffer holding the lines (at least one) under the name, its
// top and current line the first, its saved cursor at (cursorX, cursorY).
void OpenSecondFile(const std::vector<std::string>& lines, const std::string& name = "OTHER.TXT",
                    int cursorX = 1, int cursorY = 1);

}  // namespace morvane::testing
