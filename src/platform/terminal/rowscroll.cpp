#include "platform/terminal/rowscroll.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

namespace morvane {
namespace {

// A rendition reset, the region, a cursor move, the delete or insert, the
// region's reset and a rendition again come to some 40 bytes; a drawn cell is about one.
constexpr int ScrollCost = 40;

const Cell* RowStart(const ScreenCells& cells, int row) {
    return &cells[static_cast<size_t>(row * ScreenColumns)];
}

// Rows compared by hash first: a frame tries every distance in both directions.
class RowIndex {
public:
    explicit RowIndex(const ScreenCells& cells) : cells_(cells) {
        for (int row = 0; row < ScreenRows; ++row)
            hashes_[static_cast<size_t>(row)] = std::hash<std::string_view>{}(Bytes(row));
    }
    size_t Hash(int row) const { return hashes_[static_cast<size_t>(row)]; }
    std::string_view Bytes(int row) const {
        return {reinterpret_cast<const char*>(RowStart(cells_, row)), ScreenColumns * sizeof(Cell)};
    }

private:
    const ScreenCells& cells_;
    std::array<size_t, ScreenRows> hashes_{};
};

using ChangedCells = std::array<int, ScreenRows>;

ChangedCells CountChanged(const ScreenCells& now, const ScreenCells& was) {
    ChangedCells changed{};
    for (int row = 0; row < ScreenRows; ++row) {
        const Cell* a = RowStart(now, row);
        const Cell* b = RowStart(was, row);
        for (int column = 0; column < ScreenColumns; ++column)
            changed[static_cast<size_t>(row)] += a[column] != b[column];
    }
    return changed;
}

class ScrollSearch {
public:
    ScrollSearch(const ScreenCells& now, const ScreenCells& was, const ChangedCells& changed)
        : now_(now), was_(was), changed_(changed) {}

    std::optional<RowScroll> Best() {
        for (int distance = 1; distance < ScreenRows; ++distance) {
            TryDistance(distance);
            TryDistance(-distance);
        }
        return best_;
    }

private:
    // Whether the row of the new frame shows the given row of the old one.
    bool Shows(int row, int oldRow) const {
        return now_.Hash(row) == was_.Hash(oldRow) && now_.Bytes(row) == was_.Bytes(oldRow);
    }

    // Each run of rows that moved by count (up when positive) is a candidate.
    void TryDistance(int count) {
        int first = std::max(0, -count);
        int end = std::min(ScreenRows, ScreenRows - count);
        for (int row = first; row < end;) {
            if (!Shows(row, row + count)) {
                ++row;
                continue;
            }
            int runStart = row;
            while (row < end && Shows(row, row + count)) ++row;
            Consider(count > 0 ? RowScroll{runStart, row - 1 + count, count}
                               : RowScroll{runStart + count, row - 1, count},
                     runStart, row);
        }
    }

    // The moved rows need nothing more; the opened ones are drawn whole.
    void Consider(const RowScroll& scroll, int runStart, int runEnd) {
        int gain = -ScrollCost;
        for (int row = runStart; row < runEnd; ++row) gain += Changed(row);
        for (int row = FirstOpenedRow(scroll); row <= LastOpenedRow(scroll); ++row)
            gain -= ScreenColumns - Changed(row);
        if (gain <= bestGain_) return;
        bestGain_ = gain;
        best_ = scroll;
    }

    int Changed(int row) const { return changed_[static_cast<size_t>(row)]; }

    RowIndex now_, was_;
    const ChangedCells& changed_;
    std::optional<RowScroll> best_;
    int bestGain_ = 0;
};

}  // namespace

std::optional<RowScroll> FindRowScroll(const ScreenCells& now, const ScreenCells& was) {
    ChangedCells changed = CountChanged(now, was);
    int total = 0;
    for (int cells : changed) total += cells;
    if (total <= ScrollCost) return std::nullopt;
    return ScrollSearch(now, was, changed).Best();
}

int FirstOpenedRow(const RowScroll& scroll) {
    return scroll.count > 0 ? scroll.bottom - scroll.count + 1 : scroll.top;
}

int LastOpenedRow(const RowScroll& scroll) {
    return scroll.count > 0 ? scroll.bottom : scroll.top - scroll.count - 1;
}

void ApplyRowScroll(ScreenCells& cells, const RowScroll& scroll) {
    Cell* top = &cells[static_cast<size_t>(scroll.top * ScreenColumns)];
    size_t moved = static_cast<size_t>((scroll.bottom - scroll.top + 1 - std::abs(scroll.count)) * ScreenColumns);
    size_t shift = static_cast<size_t>(std::abs(scroll.count) * ScreenColumns);
    if (scroll.count > 0) std::memmove(top, top + shift, moved * sizeof(Cell));
    else std::memmove(top + shift, top, moved * sizeof(Cell));
}

}  // namespace morvane
