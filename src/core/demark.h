// The demark line between the two windows, and its moves.
#pragma once

namespace morvane {

// Ctrl+F5 and Ctrl+F6: the demark line one column left or right, one row up or down.
void DemarkBack();
void DemarkForward();

// The limits of the demark line.
constexpr int DemarkRowMin = 4, DemarkRowMax = 19;
constexpr int DemarkColumnMin = 8, DemarkColumnMax = 72;

}  // namespace morvane
