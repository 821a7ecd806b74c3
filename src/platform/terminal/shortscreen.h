// The 80 x 25 cells on a terminal of 24 rows: the last row, the KeyBar, is
// left out while it rests; what covers its fixed texts (a message, a legend,
// a box's bottom edge) takes their columns on the row above while it lasts.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace morvane {

constexpr int ShortScreenRows = ScreenRows - 1;

// The cells with the last row's uncovered parts laid over the row above it;
// the last row itself is left as it was, for no terminal row shows it.
ScreenCells FoldLastRow(const ScreenCells& cells, const std::vector<RestingText>& rest);

}  // namespace morvane
