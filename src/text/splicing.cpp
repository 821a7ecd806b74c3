// The edit layer's splits, joins and removals of lines.
#include "text/splicing.h"

#include <climits>
#include <cstring>

#include "text/linestore.h"
#include "text/marks.h"
#include "text/recording.h"

namespace morvane {

namespace {

constexpr int AllColumns = INT_MAX;  // the whole next line moves up, marks past its end too

void MoveText(LineRecord* to, LineRecord* from, int column, int count) {
    std::memcpy(to->characters + to->length, from->characters + column - 1, static_cast<size_t>(count));
    to->length = static_cast<uint8_t>(to->length + count);
}

// A record left ending soft in front of the run first..last takes the end
// the run's last record had, so that it does not run on into the next line.
void KeepEndBefore(FileBuffer& buffer, LineRecord* kept, const LineRecord* last) {
    if (kept && kept->End() == LineEnd::Soft && last->End() != LineEnd::Soft) SetLineEnd(buffer, kept, last->End());
}

}  // namespace

void BreakLine(FileBuffer& buffer, LineRecord* line, int column, LineRecord* below) {
    LinesChanged(buffer);
    Marks::Split(buffer, line, column, below, 1 - column);
    if (column > line->length) return;
    LineChange cut(buffer, line, column), taken(buffer, below, below->length + 1);
    MoveText(below, line, column, line->length - column + 1);
    line->length = static_cast<uint8_t>(column - 1);
    cut.Record();
    taken.Record();
}

bool JoinUp(FileBuffer& buffer, LineRecord* line, LineRecord* next) {
    LinesChanged(buffer);
    int lineLength = buffer.Space->LineLength;
    bool whole = line->length + next->length <= lineLength;
    int count = whole ? next->length : lineLength - line->length;
    Marks::Joined(buffer, line, next, whole ? AllColumns : count);
    LineChange grown(buffer, line, line->length + 1), shrunk(buffer, next, 1);
    MoveText(line, next, 1, count);
    if (whole) line->SetEnd(next->End());  // the end between them is the one that went
    std::memmove(next->characters, next->characters + count, static_cast<size_t>(next->length - count));
    next->length = static_cast<uint8_t>(next->length - count);
    grown.Record();
    shrunk.Record();
    return whole;
}

LineRecord* RemoveLine(FileBuffer& buffer, LineRecord* line, RemovedEnd end) {
    if (end == RemovedEnd::Stays) KeepEndBefore(buffer, line->prev, line);
    Marks::LinesDeleted(buffer, line, line);
    LineRecord* result = DeleteLine(buffer, line);
    buffer.Changed = true;
    return result;
}

LinesRemoved RemoveLines(FileBuffer& b, LineRecord* first, LineRecord* last) {
    LineRecord* before = first->prev;
    LineRecord* after = last->next;
    bool current = false, top = false;
    int32_t count = 0;
    for (const LineRecord* l = first;; l = l->next) {
        current |= l == b.CurLine;
        top |= l == b.TopLine;
        ++count;
        if (l == last) break;
    }
    if (current) b.CurLine = before;
    KeepEndBefore(b, before ? before : after ? nullptr : first, last);
    Marks::LinesDeleted(b, first, last);
    if (!before && !after) {
        // The whole file: its first line stays, emptied.
        LinesChanged(b);
        LineChange emptied(b, first, 1);
        first->length = 0;
        emptied.Record();
        b.TopLine = b.CurLine = first;
        if (first != last) {
            LineRecord* rest = first->next;
            UnlinkLines(b, rest, last, count - 1);
            FreeChain(*b.Space, ChainStart::AtLine, rest, last);
        }
        return {first, true};
    }
    UnlinkLines(b, first, last, count);
    // A run at either end of the file takes the window's top along when it
    // held it; the line next to the run becomes the top and the current line.
    if (top) b.TopLine = b.CurLine = before ? before : after;
    FreeChain(*b.Space, ChainStart::AtLine, first, last);
    return {before ? before : after, top};
}

}  // namespace morvane
