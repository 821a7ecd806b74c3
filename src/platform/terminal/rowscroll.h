// Finds whole rows that a frame shows moved up or down from the frame before,
// so that the terminal can move them itself instead of receiving them again.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace morvane {

// The terminal rows top..bottom (0-based, inclusive) move up by count rows, or
// down by -count; the rows that open at the far end are blank.
struct RowScroll {
    int top, bottom;
    int count;
};

// The scroll that saves the most bytes over drawing the rows, if any saves some.
std::optional<RowScroll> FindRowScroll(const ScreenCells& now, const ScreenCells& was);

// Moves the rows of cells as the terminal does; the opened rows keep what they had.
void ApplyRowScroll(ScreenCells& cells, const RowScroll& scroll);

// The rows a scroll opens, first to last.
int FirstOpenedRow(const RowScroll& scroll);
int LastOpenedRow(const RowScroll& scroll);

}  // namespace morvane
