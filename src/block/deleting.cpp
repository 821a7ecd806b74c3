#include "block/deleting.h"

#include "core/linestore.h"
#include "core/lineedit.h"
#include "core/marks.h"
#include "core/split.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

bool InRun(const LineRecord* line, const LineRecord* first, const LineRecord* last) {
    return first->number <= line->number && line->number <= last->number;
}

// Takes the lines first..last out of the active buffer and frees them; the
// cursor goes to the window's top when the lines it showed went.
void RemoveRun(LineRecord* first, LineRecord* last, FollowedPoints follow) {
    FileBuffer& b = ed.Buf;
    LineRecord* before = first->prev;
    LineRecord* after = last->next;
    for (TextPoint* p : follow)
        if (InRun(p->line, first, last)) *p = {after ? after : before, 1};
    if (InRun(b.CurLine, first, last)) b.CurLine = before;
    int top = b.TopLine->number;
    bool toTop = false;
    Marks::LinesDeleted(first, last);
    if (!before && !after) {
        // The whole file: its first line stays, emptied.
        first->length = 0;
        LineRecord* rest = first == last ? nullptr : first->next.get();
        first->next = nullptr;
        b.TopLine = b.CurLine = b.LastLine = first;
        if (rest) FreeChain(ChainStart::AtLine, rest, last);
        GotoXY(ed.Win.Left + 1, ed.Win.Top);
        return;
    }
    if (!before) {
        after->prev = nullptr;
        if (top <= last->number) {
            b.TopLine = b.CurLine = after;
            toTop = true;
        }
    } else if (!after) {
        before->next = nullptr;
        b.LastLine = before;
        if (top >= first->number) {
            b.TopLine = b.CurLine = before;
            toTop = true;
        }
    } else {
        before->next = after;
        after->prev = before;
        if (InRun(b.TopLine, first, last)) {
            b.TopLine = b.CurLine = before;
            toTop = true;
        }
    }
    FreeChain(ChainStart::AtLine, first, last);
    Renumber(before ? before : after, ChainStart::AtLine);
    if (toTop) GotoXY(ed.Win.Left + 1, ed.Win.Top);
}

// The cursor on the row of CurLine, in the same screen column.
void CursorToCurrentRow() {
    int row = ed.Win.Top;
    for (const LineRecord* l = ed.Buf.TopLine; l && l != ed.Buf.CurLine; l = l->next) ++row;
    GotoXY(WhereX(), row);
}

void DeleteWithinLine(const BlockMarks& m, FollowedPoints follow) {
    int w = m.EndColumn - m.StartColumn + 1;
    for (TextPoint* p : follow)
        if (p->line == m.StartLine && p->column > m.EndColumn) p->column -= w;
    RemoveChars(m.StartLine, m.StartColumn, w);
}

// The start line keeps what stood before the block and takes what follows it
// on the end line; what does not fit stays on the end line.
void DeleteOverLines(const BlockMarks& m, FollowedPoints follow) {
    LineRecord* start = m.StartLine;
    LineRecord* end = m.EndLine;
    std::string before = Chars(start, 1, m.StartColumn - 1);
    std::string joined = before + Chars(end, m.EndColumn + 1, end->length);
    bool fits = static_cast<int>(joined.size()) <= ed.LineLength;
    for (TextPoint* p : follow) {
        if (p->line != end || p->column <= m.EndColumn) continue;
        int index = static_cast<int>(before.size()) + p->column - m.EndColumn;
        *p = fits || index <= ed.LineLength ? TextPoint{start, index} : TextPoint{end, index - ed.LineLength};
    }
    SetText(start, joined);
    LineRecord* first = joined.empty() ? start : start->next.get();
    LineRecord* last = end;
    if (!fits) {
        SetText(end, std::string_view(joined).substr(static_cast<size_t>(ed.LineLength)));
        last = end->prev;
    }
    if (first != last->next) RemoveRun(first, last, follow);
}

}  // namespace

void DeleteBlock(BlockPlace place, const BlockMarks& marks, FollowedPoints follow) {
    if (place == BlockPlace::None) return;
    if (place == BlockPlace::Other) SwitchBuffer();
    CompleteNumbering();
    if (marks.StartLine == marks.EndLine)
        DeleteWithinLine(marks, follow);
    else
        DeleteOverLines(marks, follow);
    ed.Buf.Changed = true;
    CursorToCurrentRow();
    if (place == BlockPlace::Other) SwitchBuffer();
}

}  // namespace morvane
