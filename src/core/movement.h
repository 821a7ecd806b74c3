// The single steps and the moves within a line. The moves the window lock
// repeats work on the view they are given, either file's; the back tab on
// the active one.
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

// TabWidth columns left, scrolling sideways when needed.
void BackTab();

}  // namespace morvane
