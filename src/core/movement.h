// Cursor movement and scrolling in an edit window. The moves that the window
// lock repeats work on the view they are given, either file's; the word moves
// and the back tab on the active one.
#pragma once

#include "core/window.h"

namespace morvane {

// Single steps; the window scrolls by one row or column to keep the cursor in it.
void LineUp(EditView view);
void LineDown(EditView view);
void CharLeft(EditView view);
void CharRight(EditView view);

// Within the line. LineEnd strips the line's trailing blanks.
void LineStart(EditView view);
void LineEnd(EditView view);

// One window height less one row.
void PageUp(EditView view);
void PageDown(EditView view);

// Top row / lowest cursor row of the window.
void WindowTop(EditView view);
void WindowBottom(EditView view);

// First line of the file / last page of the file.
void FileStart(EditView view);
void FileLastPage(EditView view);

void WordLeft();
void WordRight();

// TabWidth columns left, scrolling sideways when needed.
void BackTab();

}  // namespace morvane
