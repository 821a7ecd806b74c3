#include "platform/terminal/shortscreen.h"

#include <algorithm>

namespace morvane {

namespace {

size_t CellIndex(int column, int row) { return static_cast<size_t>((row - 1) * ScreenColumns + column - 1); }

bool Stands(const ScreenCells& cells, const RestingText& fixed, int k) {
    return cells[CellIndex(fixed.column + k, ScreenRows)].ch == static_cast<uint8_t>(fixed.text[static_cast<size_t>(k)]);
}

}  // namespace

// Each fixed text owns the columns up to the next one, its changing field
// included. Its covered stretch runs from the first to the last character
// that no longer stands. A cover that runs on, to the text's end, into the
// next text or to the row's end, covers the field after it too: a character
// of the cover may happen to equal the text's.
ScreenCells FoldLastRow(const ScreenCells& cells, const std::vector<RestingText>& rest) {
    ScreenCells folded = cells;
    for (size_t i = 0; i < rest.size(); ++i) {
        const RestingText& fixed = rest[i];
        int length = std::min(static_cast<int>(fixed.text.size()), ScreenColumns + 1 - fixed.column);
        bool lastText = i + 1 == rest.size();
        int ownEnd = lastText ? ScreenColumns : rest[i + 1].column - 1;
        int first = 0, last = -1;
        for (int k = 0; k < length; ++k) {
            if (Stands(cells, fixed, k)) continue;
            if (last < 0) first = k;
            last = k;
        }
        if (last < 0) continue;
        bool runsOn = last == length - 1 || lastText || !Stands(cells, rest[i + 1], 0);
        int from = fixed.column + first;
        int to = std::min(runsOn ? ownEnd : fixed.column + last, ScreenColumns);
        std::copy(&cells[CellIndex(from, ScreenRows)], &cells[CellIndex(to, ScreenRows)] + 1,
                  &folded[CellIndex(from, ShortScreenRows)]);
    }
    return folded;
}

}  // namespace morvane
