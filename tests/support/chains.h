// Line records chained by hand, for the tests of what works on records and on
// a second file before the commands that make them exist.
#pragma once

#include <string>
#include <vector>

#include "core/editor.h"

namespace morvane::testing {

// New records in the heap holding the lines (at least one), linked in their
// order and numbered from 1.
std::vector<LineRecord*> BuildChain(const std::vector<std::string>& lines);

// A line's number in whichever buffer holds it.
int NumberOf(const LineRecord* line);

// The secondary buffer holding the lines under the name, as loading it with F5
// leaves it: top and current line the first, its saved cursor at (cursorX, cursorY).
void OpenSecondFile(const std::vector<std::string>& lines, const std::string& name = "OTHER.TXT",
                    int cursorX = 1, int cursorY = 1);

}  // namespace morvane::testing
