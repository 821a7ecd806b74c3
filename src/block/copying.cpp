#include "block/copying.h"

#include <algorithm>
#include <vector>

#include "text/lineedit.h"
#include "text/splicing.h"
#include "core/lineroom.h"
#include "text/linestore.h"
#include "text/numbering.h"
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
            LineRecord* line = NewLineRecord(ed.Text);
            if (!line) {
                CanAllocateLine(NoRoomNotice::FunctionTerminated);  // the heap is full: this shows the box
                for (LineRecord* taken : lines_) FreeLineRecord(ed.Text, taken);
                lines_.clear();
                return false;
            }
            lines_.push_back(line);
        }
        return true;
    }
    LineRecord* Next() { return lines_[used_++]; }
    // The records, in order, linked in after line.
    void LinkAfter(LineRecord* line) {
        if (lines_.empty()) return;
        for (size_t k = 1; k < lines_.size(); ++k) {
            lines_[k]->prev = lines_[k - 1];
            lines_[k - 1]->next = lines_[k];
        }
        morvane::LinkAfter(ed.Buf, line, lines_.front(), lines_.back(), static_cast<int32_t>(lines_.size()));
    }

private:
    std::vector<LineRecord*> lines_;
    size_t used_ = 0;
};

// Where the index-th character of a text put on line stands when what passes
// LineLength went on to spare (null when nothing did).
TextPoint At(LineRecord* line, LineRecord* spare, int index) {
    if (spare && index > ed.Text.LineLength) return {spare, index - ed.Text.LineLength};
    return {line, index};
}

bool Overflows(int length) { return length > ed.Text.LineLength; }

// The end of a record whose text goes on in a spare record that takes end:
// where long lines are held whole the file's line runs on into it.
LineEnd EndBeforeSpare(LineEnd end) { return OverflowBreak() == LineBreak::Soft ? LineEnd::Soft : end; }

void SetMarks(TextPoint start, TextPoint end) {
    BlockMarks& b = ed.Text.Block;
    b.StartLine = start.line;
    b.StartColumn = start.column;
    b.EndLine = end.line;
    b.EndColumn = end.column;
}

// The length of line once it is padded with blanks up to the column before col.
int LengthTo(const LineRecord* line, int col) { return std::max<int>(line->length, col - 1); }

bool CopyWithinLine(LineRecord* d, int col) {
    const BlockMarks& b = ed.Text.Block;
    std::string text = Chars(b.StartLine, b.StartColumn, b.EndColumn);
    int w = static_cast<int>(text.size());
    if (w == 0) return false;
    int length = LengthTo(d, col);
    // Overwriting replaces as many characters at the cursor as the copy brings.
    int removed = ed.Buf.InsertMode ? 0 : std::clamp(length - col + 1, 0, w);
    NewLines lines;
    bool over = Overflows(length - removed + w);
    if (!lines.Take(over ? 1 : 0)) return false;
    LineRecord* spare = over ? lines.Next() : nullptr;
    if (spare) spare->SetEnd(d->End());  // what passes the line length goes on as d's end
    lines.LinkAfter(d);
    if (spare) SetLineEnd(ed.Buf, d, EndBeforeSpare(d->End()));
    PadLineTo(ed.Buf, d, col - 1);
    ReplaceChars(ed.Buf, d, col, removed, text, spare, MarkUpkeep::Follow);
    SetMarks(At(d, spare, col), At(d, spare, col + w - 1));
    return true;
}

// The cursor's line keeps its text before the cursor and takes the block's
// first line; its text from the cursor on follows the block's last line.
bool CopyOverLines(LineRecord* d, int col) {
    const BlockMarks& b = ed.Text.Block;
    LineRecord* start = b.StartLine;
    LineRecord* end = b.EndLine;
    std::string first = Chars(start, b.StartColumn, start->length);
    std::string last = Chars(end, 1, b.EndColumn);
    int length = LengthTo(d, col);
    bool headOver = Overflows(col - 1 + static_cast<int>(first.size()));
    bool tailOver = Overflows(static_cast<int>(last.size()) + length - col + 1);
    int between = 0;
    for (const LineRecord* l = start->next; l != end; l = l->next) ++between;
    NewLines lines;
    if (!lines.Take(headOver + between + 1 + tailOver)) return false;
    LineRecord* headSpare = headOver ? lines.Next() : nullptr;
    for (const LineRecord* l = start->next; l != end; l = l->next) FillNewLine(lines.Next(), l);
    LineRecord* lastCopy = lines.Next();
    LineRecord* tailSpare = tailOver ? lines.Next() : nullptr;
    // The copy brings the line ends inside the block; the cursor's line's own
    // end goes on behind the block's last line.
    lastCopy->SetEnd(tailSpare ? EndBeforeSpare(d->End()) : d->End());
    if (tailSpare) tailSpare->SetEnd(d->End());
    if (headSpare) headSpare->SetEnd(start->End());
    lines.LinkAfter(d);
    // recorded, so that an undo gives d back its own end
    SetLineEnd(ed.Buf, d, headSpare ? EndBeforeSpare(start->End()) : start->End());
    PadLineTo(ed.Buf, d, col - 1);
    BreakLine(ed.Buf, d, col, lastCopy);
    ReplaceChars(ed.Buf, lastCopy, 1, 0, last, tailSpare, MarkUpkeep::Follow);
    ReplaceChars(ed.Buf, d, col, 0, first, headSpare, MarkUpkeep::Follow);
    SetMarks(At(d, headSpare, col), {lastCopy, static_cast<int>(last.size())});
    return true;
}

}  // namespace

bool RefuseCopyIntoBlock() {
    const BlockMarks& b = ed.Text.Block;
    if (b.StartFile != ed.Buf.Identity) return false;
    const LineRecord* line = ed.Buf.CurLine;
    int col = CursorColumn();
    bool inside;
    if (b.StartLine == b.EndLine)
        inside = line == b.StartLine && b.StartColumn <= col && col <= b.EndColumn;
    else
        inside = (LineBefore(ed.Buf, b.StartLine, line) && LineBefore(ed.Buf, line, b.EndLine)) ||
                 (line == b.StartLine && col >= b.StartColumn) || (line == b.EndLine && col <= b.EndColumn);
    if (!inside) return false;
    ClearBlockMarks(ed.Buf);
    DrawWindows();  // the block is gone while the message stands
    ShowMessage(Cfg().MessageAttr, "Can not copy/move within block", AfterMessage::RestoreLine, Sound::Alarm);
    return true;
}

bool CopyBlock() {
    LineRecord* d = ed.Buf.CurLine;
    // A window widened past the line's end shows columns no line can hold.
    int col = std::min(CursorColumn(), ed.Text.LineLength + 1);
    bool oneLine = ed.Text.Block.StartLine == ed.Text.Block.EndLine;
    if (!(oneLine ? CopyWithinLine(d, col) : CopyOverLines(d, col))) return false;
    ed.Buf.CurLine = d;
    ed.Buf.Changed = true;
    ed.Text.Block.StartFile = ed.Text.Block.EndFile = ed.Buf.Identity;
    ed.Buf.BlockMarked = true;
    ed.SecBuf.BlockMarked = false;
    return true;
}

}  // namespace morvane
