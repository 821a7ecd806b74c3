// Backspace, deleting the current line and deleting to the end of the line.
#pragma once

namespace morvane {

void DeleteLeft();         // Backspace
void DeleteCurrentLine();  // Ctrl+Y, Ctrl+F2
void DeleteToLineEnd();    // Ctrl+X

}  // namespace morvane
