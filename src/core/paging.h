// Page, window-edge and file moves, on the view they are given.
#pragma once

#include "core/window.h"

namespace morvane {

// One window height less one row.
void PageUp(EditView view);
void PageDown(EditView view);

// Top row / lowest cursor row of the window.
void WindowTop(EditView view);
void WindowBottom(EditView view);

// First line of the file / last page of the file.
void FileStart(EditView view);
void FileLastPage(EditView view);

}  // namespace morvane
