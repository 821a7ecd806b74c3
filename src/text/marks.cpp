/*
 * Keeps the block marks and the carried points on their characters while text is inserted,
 * removed, split or joined and when lines go. Both live in the TextSpace, not in a buffer, and are
 * matched by record pointer, so an edit on other records leaves them alone. A CarriedPoints object
 * lends pointers to the list for its lifetime, and each edit function rewrites those points in
 * place beside the marks. Joined and LinesDeleted read lengths and links as they stand before the
 * change, so they must run first. Where an edit may carry the end past the start, the block is
 * hidden but its marks are kept.
 */
#include "text/marks.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "text/linestore.h"
#include "text/numbering.h"

namespace morvane {

namespace {

template <typename Visit>
void EachCarried(CarriedList& carried, Visit visit) {
    for (int i = 0; i < carried.count; ++i) visit(*carried.points[static_cast<size_t>(i)]);
}

}  // namespace

CarriedPoints::CarriedPoints(TextSpace& space, std::initializer_list<TextPoint*> points)
    : list_(space.Carried), count_(static_cast<int>(points.size())) {
    // All CarriedPoints alive at once share the same Most slots, so nested ones count against one
    // limit.
    assert(list_.count + count_ <= CarriedList::Most);
    for (TextPoint* p : points) list_.points[static_cast<size_t>(list_.count++)] = p;
}

// Drops the last count_ entries, whichever they are, so objects on one space must be destroyed in
// the reverse order of their making.
CarriedPoints::~CarriedPoints() { list_.count -= count_; }

}  // namespace morvane

namespace morvane::Marks {

namespace {

// A block whose end came before its start is no longer shown: on one line,
// or when the end stepped back onto the line above the start.
void UnmarkIfReversed(FileBuffer& buffer) {
    const BlockMarks& b = buffer.Space->Block;
    // Only a block shown in the buffer has both ends in its chain.
    if (!b.StartLine || !b.EndLine || !buffer.BlockMarked) return;
    // The end column is itself in the block: start 5 with end 5 is one character, and end 4 is
    // none.
    bool reversed = b.StartLine == b.EndLine ? b.EndColumn < b.StartColumn
                                            : LineBefore(buffer, b.EndLine, b.StartLine);
    if (reversed) buffer.BlockMarked = false;
}

void RemovedFromEnd(FileBuffer& buffer, LineRecord* line, int column, int count, RemovedEnd end) {
    BlockMarks& b = buffer.Space->Block;
    if (end == RemovedEnd::Stays) {
        // Removing 4 characters at column 3 takes an end at 9 to 5, and an end at 5 to 3, since it
        // cannot pass the gap.
        if (column < b.EndColumn) b.EndColumn = std::max(column, b.EndColumn - count);
        return;
    }
    if (column > b.EndColumn) return;
    // With 2 characters removed at column 3, an end at 5 follows its character to 3, while an end
    // at 4 lost its character and goes to 2.
    b.EndColumn = b.EndColumn >= column + count ? b.EndColumn - count : column - 1;
    // On the first line of the chain there is no line above, so the end stays at column 0.
    if (end == RemovedEnd::StepsBack && b.EndColumn == 0 && line->prev) {
        b.EndLine = line->prev;
        b.EndColumn = line->prev->length;
    }
    UnmarkIfReversed(buffer);
}

}  // namespace

void Inserted(FileBuffer& buffer, const LineRecord* line, int column, int count, AtBlockStart atStart) {
    BlockMarks& b = buffer.Space->Block;
    bool pushed = column < b.StartColumn || (atStart == AtBlockStart::StandsBefore && column == b.StartColumn);
    if (line == b.StartLine && pushed) b.StartColumn += count;
    // Text put in right behind the last character, at EndColumn + 1, stays outside the block.
    if (line == b.EndLine && column <= b.EndColumn) b.EndColumn += count;
    EachCarried(buffer.Space->Carried, [&](TextPoint& p) {
        if (p.line == line && p.column >= column) p.column += count;
    });
}

void Removed(FileBuffer& buffer, LineRecord* line, int column, int count, RemovedEnd end) {
    BlockMarks& b = buffer.Space->Block;
    // The start must be settled before the end, because RemovedFromEnd compares the two.
    if (line == b.StartLine && column < b.StartColumn) b.StartColumn = std::max(column, b.StartColumn - count);
    if (line == b.EndLine) RemovedFromEnd(buffer, line, column, count, end);
    EachCarried(buffer.Space->Carried, [&](TextPoint& p) {
        if (p.line == line && p.column >= column) p.column = std::max(column, p.column - count);
    });
}

void Split(FileBuffer& buffer, const LineRecord* old, int column, LineRecord* line, int shift) {
    BlockMarks& b = buffer.Space->Block;
    if (b.StartLine == old && b.StartColumn > column) {
        b.StartLine = line;
        b.StartColumn += shift;
    }
    // A split before column 6 that moves the text to column 1 has shift -5, so an end at 8 lands
    // on 3 of the new line.
    if (b.EndLine == old && b.EndColumn >= column) {
        b.EndLine = line;
        b.EndColumn += shift;
    }
    EachCarried(buffer.Space->Carried, [&](TextPoint& p) {
        if (p.line == old && p.column >= column) p = {line, p.column + shift};
    });
}

void Joined(FileBuffer& buffer, LineRecord* line, const LineRecord* next, int count) {
    BlockMarks& b = buffer.Space->Block;
    int length = line->length;
    auto follow = [&](LineRecord*& markLine, int& markColumn) {
        if (markLine != next) return;
        // If line holds 10 characters and 4 move up, column 3 of next becomes 13 of line, and
        // column 6 becomes 2 of next.
        if (markColumn <= count) {
            markLine = line;
            markColumn += length;
        } else {
            markColumn -= count;
        }
    };
    // Asked before follow runs, since that may take the marks off next.
    bool moved = b.StartLine == next || b.EndLine == next;
    follow(b.StartLine, b.StartColumn);
    follow(b.EndLine, b.EndColumn);
    EachCarried(buffer.Space->Carried, [&](TextPoint& p) { follow(p.line, p.column); });
    if (moved) UnmarkIfReversed(buffer);
}

void LinesDeleted(FileBuffer& buffer, LineRecord* first, LineRecord* last) {
    BlockMarks& b = buffer.Space->Block;
    CarriedList& carried = buffer.Space->Carried;
    bool start = false, end = false;
    std::array<bool, CarriedList::Most> gone{};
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
    // When the run is the whole chain, the points stay on its first record.
    LineRecord* survivor = last->next ? last->next : first->prev ? first->prev : first;
    for (int i = 0; i < carried.count; ++i)
        if (gone[static_cast<size_t>(i)]) *carried.points[static_cast<size_t>(i)] = {survivor, 1};
    if (start && end) {
        ClearBlockMarks(buffer);
    } else if (start) {
        if (LineRecord* other = last->next ? last->next : first->prev) b.StartLine = other;
        UnmarkIfReversed(buffer);
    } else if (end) {
        if (LineRecord* other = first->prev ? first->prev : last->next) b.EndLine = other;
        UnmarkIfReversed(buffer);
    }
}

void Release(FileBuffer& buffer) {
    const BlockMarks& b = buffer.Space->Block;
    // Another buffer's block in the same space must survive, so the marks are cleared only if this
    // buffer shows a block or one of them carries its Identity.
    bool held = buffer.BlockMarked || (b.StartLine && b.StartFile == buffer.Identity) ||
                (b.EndLine && b.EndFile == buffer.Identity);
    if (held) ClearBlockMarks(buffer);
}

}  // namespace morvane::Marks
