/*
 * Puts the block's text at the cursor of the active buffer and makes the copy the new block.
 * CopyBlock picks the one-line or the many-line routine; each builds the resulting text in
 * strings, takes the records it needs, and only then writes and links lines. The source is read
 * through ed.Block, so the marks are replaced last. Followed points move along with the text, so
 * that a caller can still find the old block afterwards.
 */
#include "block/copying.h"

#include <algorithm>
#include <vector>

#include "core/linestore.h"
#include "core/window.h"
#include "ui/messages.h"

namespace morvane {

namespace {

// New records for a copy, all taken before the text changes.
class NewLines {
public:
    bool Take(int count) {
        lines_.reserve(static_cast<size_t>(count));
        while (static_cast<int>(lines_.size()) < count) {
            LineRecord* line = NewLineRecord();
            if (!line) {
                CanAllocateLine(NoRoomNotice::FunctionTerminated);  // the heap is full: it shows the box
                for (LineRecord* taken : lines_) FreeLineRecord(taken);
                lines_.clear();
                return false;
            }
            lines_.push_back(line);
        }
        return true;
    }
    // Hands records out in the order LinkAfter links them, so they have to be asked for in text
    // order and no more often than Take was told.
    LineRecord* Next() { return lines_[used_++]; }
    // The records, in order, linked in after line.
    void LinkAfter(LineRecord* line) {
        if (lines_.empty()) return;
        LineRecord* after = line->next;
        LineRecord* previous = line;
        for (LineRecord* l : lines_) {
            l->prev = previous;
            previous->next = l;
            previous = l;
        }
        previous->next = after;
        if (after)
            after->prev = previous;
        else
            ed.Buf.LastLine = previous;
    }

private:
    std::vector<LineRecord*> lines_;
    size_t used_ = 0;
};

// A text of up to two lines' length on line and, when it is longer, on spare.
struct TwoLines {
    LineRecord* line;
    LineRecord* spare;  // null when the text fits on line
    TextPoint At(int index) const {
        // With LineLength 120, index 125 of the text is column 5 of spare.
        if (spare && index > ed.LineLength) return {spare, index - ed.LineLength};
        return {line, index};
    }
};

bool Overflows(const std::string& text) { return static_cast<int>(text.size()) > ed.LineLength; }

TwoLines Place(LineRecord* line, LineRecord* spare, const std::string& text) {
    SetText(line, text);
    if (spare) SetText(spare, std::string_view(text).substr(static_cast<size_t>(ed.LineLength)));
    return {line, spare};
}

// The cursor's line before column col, padded with blanks when it is shorter.
std::string Before(const LineRecord* line, int col) {
    std::string text = Chars(line, 1, col - 1);
    text.resize(static_cast<size_t>(col - 1), ' ');
    return text;
}

void SetMarks(TextPoint start, TextPoint end) {
    BlockMarks& b = ed.Block;
    b.StartLine = start.line;
    b.StartColumn = start.column;
    b.EndLine = end.line;
    b.EndColumn = end.column;
}

bool CopyWithinLine(LineRecord* d, int col, FollowedPoints follow) {
    const BlockMarks& b = ed.Block;
    std::string text = Chars(b.StartLine, b.StartColumn, b.EndColumn);
    int w = static_cast<int>(text.size());
    if (w == 0) return false;
    // Overwriting replaces as many characters at the cursor as the copy brings.
    int removed = ed.Buf.InsertMode ? 0 : std::clamp(d->length - col + 1, 0, w);
    // With the cursor at column 4 of abcdefgh and the copy XY, overwriting gives abcXYfgh and
    // inserting gives abcXYdefgh.
    std::string whole = Before(d, col) + text + Chars(d, col + removed, d->length);
    NewLines lines;
    if (!lines.Take(Overflows(whole) ? 1 : 0)) return false;
    for (TextPoint* p : follow) {
        if (p->line != d || p->column < col) continue;
        // Columns here count in the whole text and may pass LineLength until At splits them below.
        // A point on an overwritten character goes right behind the copy; a later one shifts by w
        // - removed, so in insert mode with w 2 column 6 becomes 8.
        p->column = p->column < col + removed ? col + w : p->column - removed + w;
    }
    TwoLines placed = Place(d, Overflows(whole) ? lines.Next() : nullptr, whole);
    lines.LinkAfter(d);
    for (TextPoint* p : follow)
        if (p->line == d) *p = placed.At(p->column);
    SetMarks(placed.At(col), placed.At(col + w - 1));
    return true;
}

// Inserts in overwrite mode too: head ends up on the cursor's line, the middle lines follow whole,
// and tail takes the block's last piece plus what stood from the cursor on.
bool CopyOverLines(LineRecord* d, int col, FollowedPoints follow) {
    const BlockMarks& b = ed.Block;
    LineRecord* start = b.StartLine;
    LineRecord* end = b.EndLine;
    std::string head = Before(d, col) + Chars(start, b.StartColumn, start->length);
    std::string last = Chars(end, 1, b.EndColumn);
    std::string tail = last + Chars(d, col, d->length);
    int between = 0;
    for (const LineRecord* l = start->next; l != end; l = l->next) ++between;
    NewLines lines;
    if (!lines.Take(Overflows(head) + between + 1 + Overflows(tail))) return false;
    LineRecord* headSpare = Overflows(head) ? lines.Next() : nullptr;
    // The walk has to end before LinkAfter: the cursor's line may be the block's start line, and
    // the new lines would then stand between start and end.
    for (const LineRecord* l = start->next; l != end; l = l->next) {
        LineRecord* copy = lines.Next();
        std::copy_n(l->characters, l->length, copy->characters);
        copy->length = l->length;
    }
    LineRecord* lastCopy = lines.Next();
    TwoLines tailLines = Place(lastCopy, Overflows(tail) ? lines.Next() : nullptr, tail);
    TwoLines headLines = Place(d, headSpare, head);
    lines.LinkAfter(d);
    int lastLength = static_cast<int>(last.size());
    // With 3 characters in last and the cursor at column 5, a point at column 5 goes to index 4 of
    // tail.
    for (TextPoint* p : follow)
        if (p->line == d && p->column >= col) *p = tailLines.At(lastLength + p->column - col + 1);
    SetMarks(headLines.At(col), {lastCopy, lastLength});
    return true;
}

}  // namespace

// The callers check BlockMarkedAnywhere first, so both marked lines exist here.
bool CursorInBlock() {
    const BlockMarks& b = ed.Block;
    if (b.StartFile != ed.Buf.Identity) return false;
    const LineRecord* line = ed.Buf.CurLine;
    int n = line->number, col = CursorColumn();
    bool inside;
    if (b.StartLine == b.EndLine)
        inside = line == b.StartLine && b.StartColumn <= col && col <= b.EndColumn;
    else
        inside = (b.StartLine->number < n && n < b.EndLine->number) ||
                 (line == b.StartLine && col >= b.StartColumn) || (line == b.EndLine && col <= b.EndColumn);
    if (!inside) return false;
    ClearBlockMarks();
    DrawActiveWindow();
    ShowMessage(Cfg().MessageAttr, "Can not copy/move within block", AfterMessage::RestoreLine, Sound::Alarm);
    return true;
}

bool CopyBlock(FollowedPoints follow, Numbering numbering) {
    LineRecord* d = ed.Buf.CurLine;
    // A window widened past the line's end shows columns no line can hold.
    int col = std::min(CursorColumn(), ed.LineLength + 1);
    bool oneLine = ed.Block.StartLine == ed.Block.EndLine;
    if (!(oneLine ? CopyWithinLine(d, col, follow) : CopyOverLines(d, col, follow))) return false;
    if (numbering == Numbering::Complete) NumberFrom(d);
    ed.Buf.CurLine = d;
    ed.Buf.Changed = true;
    // The routines set lines and columns only; the source may have been in the other buffer, so
    // the file and the flags change over here.
    ed.Block.StartFile = ed.Block.EndFile = ed.Buf.Identity;
    ed.Buf.BlockMarked = true;
    ed.SecBuf.BlockMarked = false;
    return true;
}

}  // namespace morvane
