/*
 * Keeps the block's ends and the carried points on their characters while text changes. Each
 * function is told of one kind of edit and shifts columns or moves places to another line. The
 * block is in ed.Block; other points are followed while a CarriedPoints object lives. Joined and
 * LinesDeleted read the old length and links, so they must run before the lines change.
 */
#include "core/marks.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/linestore.h"
#include "core/numbering.h"

namespace morvane {

namespace {

constexpr int MostCarried = 8;  // an operation carries a few points, never more

struct Carried {
    std::array<TextPoint*, MostCarried> points{};  // the points carried now, the latest last
    int count = 0;                                 // how many of them are in use
};
Carried carried;

template <typename Visit>
void EachCarried(Visit visit) {
    for (int i = 0; i < carried.count; ++i) visit(*carried.points[static_cast<size_t>(i)]);
}

}  // namespace

// The destructor drops the latest count_ entries, whichever they are, so these objects must end in
// reverse order of creation, as nested scopes do.
CarriedPoints::CarriedPoints(std::initializer_list<TextPoint*> points) : count_(static_cast<int>(points.size())) {
    assert(carried.count + count_ <= MostCarried);
    for (TextPoint* p : points) carried.points[static_cast<size_t>(carried.count++)] = p;
}

CarriedPoints::~CarriedPoints() { carried.count -= count_; }

}  // namespace morvane

namespace morvane::Marks {

namespace {

// A block whose end came before its start is no longer shown: on one line,
// or when the end stepped back onto the line above the start.
void UnmarkIfReversed() {
    const BlockMarks& b = ed.Block;
    // Only a block shown in the active buffer has both ends in its chain.
    if (!b.StartLine || !b.EndLine || !ed.Buf.BlockMarked) return;
    bool reversed = b.StartLine == b.EndLine ? b.EndColumn < b.StartColumn
                                            : LineBefore(ed.Buf, b.EndLine, b.StartLine);
    if (reversed) ed.Buf.BlockMarked = false;
}

void RemovedFromEnd(LineRecord* line, int column, int count, RemovedEnd end) {
    BlockMarks& b = ed.Block;
    if (end == RemovedEnd::Stays) {
        // With the end at 10, taking 3 from column 5 gives 7, and taking 8 gives 5.
        if (column < b.EndColumn) b.EndColumn = std::max(column, b.EndColumn - count);
        return;
    }
    if (column > b.EndColumn) return;
    // An end inside the removed stretch drops to the column before it: end 6 with 3 taken from
    // column 5 gives 4.
    b.EndColumn = b.EndColumn >= column + count ? b.EndColumn - count : column - 1;
    if (end == RemovedEnd::StepsBack && b.EndColumn == 0 && line->prev) {
        b.EndLine = line->prev;
        b.EndColumn = line->prev->length;
    }
    UnmarkIfReversed();
}

}  // namespace

void Inserted(const LineRecord* line, int column, int count, AtBlockStart atStart) {
    BlockMarks& b = ed.Block;
    // A block from 5 to 9 with 2 characters inserted at 5 becomes 7 to 11 with StandsBefore,
    // otherwise 5 to 11.
    bool pushed = column < b.StartColumn || (atStart == AtBlockStart::StandsBefore && column == b.StartColumn);
    if (line == b.StartLine && pushed) b.StartColumn += count;
    if (line == b.EndLine && column <= b.EndColumn) b.EndColumn += count;
    EachCarried([&](TextPoint& p) {
        if (p.line == line && p.column >= column) p.column += count;
    });
}

void Removed(LineRecord* line, int column, int count, RemovedEnd end) {
    BlockMarks& b = ed.Block;
    // The start is settled first, since RemovedFromEnd may compare the end with it.
    if (line == b.StartLine && column < b.StartColumn) b.StartColumn = std::max(column, b.StartColumn - count);
    if (line == b.EndLine) RemovedFromEnd(line, column, count, end);
    EachCarried([&](TextPoint& p) {
        if (p.line == line && p.column >= column) p.column = std::max(column, p.column - count);
    });
}

// A start exactly at column stays on the old line, while an end or carried point there moves. With
// column 5 and shift -4, a point at 7 lands at 3.
void Split(const LineRecord* old, int column, LineRecord* line, int shift) {
    BlockMarks& b = ed.Block;
    if (b.StartLine == old && b.StartColumn > column) {
        b.StartLine = line;
        b.StartColumn += shift;
    }
    if (b.EndLine == old && b.EndColumn >= column) {
        b.EndLine = line;
        b.EndColumn += shift;
    }
    EachCarried([&](TextPoint& p) {
        if (p.line == old && p.column >= column) p = {line, p.column + shift};
    });
}

void Joined(LineRecord* line, const LineRecord* next, int count) {
    BlockMarks& b = ed.Block;
    // With length 10 and count 4, column 3 of next becomes 13 on line, while column 6 stays on
    // next as 2.
    int length = line->length;
    auto follow = [&](LineRecord*& markLine, int& markColumn) {
        if (markLine != next) return;
        if (markColumn <= count) {
            markLine = line;
            markColumn += length;
        } else {
            markColumn -= count;
        }
    };
    bool moved = b.StartLine == next || b.EndLine == next;
    follow(b.StartLine, b.StartColumn);
    follow(b.EndLine, b.EndColumn);
    EachCarried([&](TextPoint& p) { follow(p.line, p.column); });
    if (moved) UnmarkIfReversed();
}

void LinesDeleted(LineRecord* first, LineRecord* last) {
    BlockMarks& b = ed.Block;
    bool start = false, end = false;
    std::array<bool, MostCarried> gone{};
    // One walk over the run finds every place on it, and ends when all are found.
    int sought = (b.StartLine != nullptr) + (b.EndLine != nullptr) + carried.count;
    for (const LineRecord* l = first; l && sought > 0; l = l->next) {
        auto found = [&](bool& flag, const LineRecord* at) {
            if (flag || l != at) return;
            flag = true;
            --sought;
        };
        found(start, b.StartLine);
        found(end, b.EndLine);
        for (size_t i = 0; i < static_cast<size_t>(carried.count); ++i) found(gone[i], carried.points[i]->line);
        if (l == last) break;
    }
    // Carried points go to the line after the run, else the one before; when the run is the whole
    // chain, to first itself.
    LineRecord* survivor = last->next ? last->next : first->prev ? first->prev : first;
    for (int i = 0; i < carried.count; ++i)
        if (gone[static_cast<size_t>(i)]) *carried.points[static_cast<size_t>(i)] = {survivor, 1};
    if (start && end) {
        ClearBlockMarks();
    } else if (start) {
        // The start prefers the line below the run and the end the line above, so the rest of the
        // block stays marked. Columns are kept.
        if (LineRecord* other = last->next ? last->next : first->prev) b.StartLine = other;
        UnmarkIfReversed();
    } else if (end) {
        if (LineRecord* other = first->prev ? first->prev : last->next) b.EndLine = other;
        UnmarkIfReversed();
    }
}

void Release(const FileBuffer& buffer) {
    const BlockMarks& b = ed.Block;
    // ClearBlockMarks leaves StartFile and EndFile alone, so an identity counts only while its
    // line is set.
    bool held = buffer.BlockMarked || (b.StartLine && b.StartFile == buffer.Identity) ||
                (b.EndLine && b.EndFile == buffer.Identity);
    if (held) ClearBlockMarks();
}

}  // namespace morvane::Marks
