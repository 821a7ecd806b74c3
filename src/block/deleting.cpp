#include "block/deleting.h"

#include <vector>

#include "core/linestore.h"
#include "core/lineedit.h"
#include "core/marks.h"
#include "core/split.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// Takes the lines first..last out of the active buffer and frees them; the
// cursor goes to the window's top when the lines it showed went. Answers the
// line from which the rest of the file is to be numbered.
LineRecord* RemoveRun(LineRecord* first, LineRecord* last, FollowedPoints follow) {
    FileBuffer& b = ed.Buf;
    LineRecord* before = first->prev;
    LineRecord* after = last->next;
    bool current = false, top = false;
    std::vector<bool> gone(follow.size());
    for (const LineRecord* l = first;; l = l->next) {
        current |= l == b.CurLine;
        top |= l == b.TopLine;
        for (size_t i = 0; i < follow.size(); ++i) gone[i] = gone[i] || l == follow[i]->line;
        if (l == last) break;
    }
    LineRecord* survivor = after ? after : before ? before : first;  // the whole file keeps its first line
    for (size_t i = 0; i < follow.size(); ++i)
        if (gone[i]) *follow[i] = {survivor, 1};
    if (current) b.CurLine = before;
    Marks::LinesDeleted(first, last);
    if (!before && !after) {
        // The whole file: its first line stays, emptied.
        first->length = 0;
        LineRecord* rest = first == last ? nullptr : first->next.get();
        first->next = nullptr;
        b.TopLine = b.CurLine = b.LastLine = first;
        if (rest) FreeChain(ChainStart::AtLine, rest, last);
        GotoXY(ed.Win.Left + 1, ed.Win.Top);
        return first;
    }
    if (before)
        before->next = after;
    else
        after->prev = nullptr;
    if (after)
        after->prev = before;
    else
        b.LastLine = before;
    // A run at either end of the file takes the window's top along when it
    // held it; the line next to the run becomes the top and the current line.
    if (top) {
        b.TopLine = b.CurLine = before ? before : after;
        GotoXY(ed.Win.Left + 1, ed.Win.Top);
    }
    FreeChain(ChainStart::AtLine, first, last);
    return before ? before : after;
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
// on the end line; what does not fit stays on the end line. Answers the line
// to number from, or null when no line went.
LineRecord* DeleteOverLines(const BlockMarks& m, FollowedPoints follow) {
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
    return first != last->next ? RemoveRun(first, last, follow) : nullptr;
}

}  // namespace

LineRecord* DeleteBlock(BlockPlace place, const BlockMarks& marks, FollowedPoints follow, Numbering numbering) {
    if (place == BlockPlace::None) return nullptr;
    if (place == BlockPlace::Other) SwitchBuffer();
    LineRecord* changed = nullptr;
    if (marks.StartLine == marks.EndLine)
        DeleteWithinLine(marks, follow);
    else
        changed = DeleteOverLines(marks, follow);
    if (changed && numbering == Numbering::Complete) NumberFrom(changed);
    ed.Buf.Changed = true;
    CursorToCurrentRow();
    if (place == BlockPlace::Other) SwitchBuffer();
    return changed;
}

}  // namespace morvane
