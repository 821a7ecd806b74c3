// Cursor movement and scrolling in the active edit window. Each operation works
// on the active buffer and window; the screen cursor is the text cursor.
#pragma once

namespace morvane {

// Single steps; the window scrolls by one row or column to keep the cursor in it.
void LineUp();
void LineDown();
void CharLeft();
void CharRight();

// Within the line. LineEnd strips the line's trailing blanks.
void LineStart();
void LineEnd();

// One window height less one row.
void PageUp();
void PageDown();

// Top row / lowest cursor row of the window.
void WindowTop();
void WindowBottom();

// First line of the file / last page of the file.
void FileStart();
void FileLastPage();

void WordLeft();
void WordRight();

// TabWidth columns left, scrolling sideways when needed.
void BackTab();

}  // namespace morvane
