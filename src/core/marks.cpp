/*
 * Moves the two ends of the marked block along with edits of the text. Joined and LinesDeleted
 * read the lines as they were, so they run before the edit, while Split is handed the new record
 * and runs after it. An end that comes to lie before the start only clears BlockMarked; the marks
 * keep their positions.
 */
#include "core/marks.h"

#include <algorithm>

#include "core/linestore.h"

namespace morvane::Marks {

namespace {

bool Within(const LineRecord* line, const LineRecord* first, const LineRecord* last) {
    for (const LineRecord* l = first; l; l = l->next) {
        if (l == line) return true;
        if (l == last) break;
    }
    return false;
}

// A block whose end came before its start is no longer shown: on one line,
// or when the end stepped back onto the line above the start.
void UnmarkIfReversed() {
    const BlockMarks& b = ed.Block;
    if (!b.StartLine || !b.EndLine) return;
    bool reversed = b.StartLine == b.EndLine ? b.EndColumn < b.StartColumn : b.EndLine->number < b.StartLine->number;
    if (reversed) ed.Buf.BlockMarked = false;
}

}  // namespace

void Inserted(const LineRecord* line, int column, int count) {
    BlockMarks& b = ed.Block;
    // With marks at 5 and 8, two characters opened at 5 leave the start there and push the end to
    // 10.
    if (line == b.StartLine && column < b.StartColumn) b.StartColumn += count;
    if (line == b.EndLine && column <= b.EndColumn) b.EndColumn += count;
}

void Removed(LineRecord* line, int column, int count, RemovedEnd end) {
    BlockMarks& b = ed.Block;
    bool marked = line == b.StartLine || line == b.EndLine;
    if (line == b.StartLine && column < b.StartColumn) b.StartColumn = std::max(column, b.StartColumn - count);
    if (line != b.EndLine) return;
    if (end == RemovedEnd::Stays) {
        if (column < b.EndColumn) b.EndColumn = std::max(column, b.EndColumn - count);
        return;
    }
    if (column > b.EndColumn) return;
    // When the character at column 5 is removed, an end at 8 goes to 7 and an end at 5 goes to 4.
    b.EndColumn = b.EndColumn >= column + count ? b.EndColumn - count : column - 1;
    // Column 0 means no marked text is left on this line, so the end goes to the last column of
    // the line above.
    if (b.EndColumn == 0 && line->prev) {
        b.EndLine = line->prev;
        b.EndColumn = line->prev->length;
    }
    if (marked) UnmarkIfReversed();
}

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
}

void Joined(LineRecord* line, const LineRecord* next, int count) {
    BlockMarks& b = ed.Block;
    // The moved text lands behind this length, so any padding comes before the call. With length
    // 10 and count 4, column 3 of next becomes column 13 here, and column 6 becomes column 2 of
    // next.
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
    if (moved) UnmarkIfReversed();
}

void LinesDeleted(LineRecord* first, LineRecord* last) {
    BlockMarks& b = ed.Block;
    bool start = b.StartLine && Within(b.StartLine, first, last);
    bool end = b.EndLine && Within(b.EndLine, first, last);
    if (start && end) {
        ClearBlockMarks();
    } else if (start) {
        // The start prefers the line after and the end the line before, so the block shrinks to
        // lines that stay.
        if (LineRecord* other = last->next ? last->next : first->prev) b.StartLine = other;
        UnmarkIfReversed();
    } else if (end) {
        if (LineRecord* other = first->prev ? first->prev : last->next) b.EndLine = other;
        UnmarkIfReversed();
    }
}

void Release(const FileBuffer& buffer) {
    const BlockMarks& b = ed.Block;
    // Marks can be set without being shown, so BlockMarked alone does not settle it.
    bool held = buffer.BlockMarked || (b.StartLine && b.StartFile == buffer.Identity) ||
                (b.EndLine && b.EndFile == buffer.Identity);
    if (held) ClearBlockMarks();
}

}  // namespace morvane::Marks
