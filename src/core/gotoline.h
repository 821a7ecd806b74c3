// Ctrl+G: going to a line by its number or a percentage of the file.
#pragma once

namespace morvane {

void GotoLine();
// The line numbered so (the last one beyond the end) on the window's top row, with the cursor on it.
void ShowLineAtTop(long number);

}  // namespace morvane
