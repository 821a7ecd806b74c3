// Enter: splitting a line with auto-indent in insert mode, the start of the
// next line in overwrite mode.
#include "core/newline.h"

#include <algorithm>

#include "core/editor.h"
#include "text/lineedit.h"
#include "text/splicing.h"
#include "core/lineroom.h"
#include "text/linestore.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The blanks put before the moved text and the cursor column on the new line.
struct Indentation {
    int blanks;
    int column;
    // The marks right of the split follow the cursor: behind the blanks, or
    // where the cursor stands in front of them.
    MarkUpkeep marks;
};

// As deep as the old line's text starts; when the split is made inside a long
// line's indentation, only as many blanks as still fit.
Indentation IndentFor(const LineRecord* old, int k) {
    if (k == 1) return {0, 1, MarkUpkeep::Follow};
    int first = std::min<int>(FirstNonBlank(old), ed.Text.LineLength);
    bool onlyBlanks = FirstNonBlank(old) > old->length;
    int moved = std::max(0, old->length - k + 1);
    int blanks = std::min(first - 1, ed.Text.LineLength - moved);
    if (onlyBlanks && k > old->length) return {blanks, 1, MarkUpkeep::Stay};
    return {blanks, blanks + 1, MarkUpkeep::Follow};
}

void Split(SplitMode mode, const Indentation& indent) {
    FileBuffer& buf = ed.Buf;
    LineRecord* old = buf.CurLine;
    int k = CursorColumn();
    InsertLineAfter(ed.Buf);
    LineRecord* line = buf.CurLine;
    if (mode == SplitMode::BreakLine) {
        BreakLine(ed.Buf, old, k, line);
        InsertBlanks(ed.Buf, line, 1, indent.blanks, indent.marks);
    }
    if (ed.Buf.CursorY >= ed.Win.Bottom - 1)
        buf.TopLine = buf.TopLine->next;
    else
        PlaceCursor(ed.Buf.CursorX, ed.Buf.CursorY + 1);
    SetHOffset(1);
}

// Text column col on the cursor's row, scrolling sideways when it lies right of the window.
void PlaceCursorOnColumn(int col) { PlaceOnShownColumn(ActiveView(), ShownColumn(ed.Buf.CurLine, col)); }

void NextLineStart() {
    FileBuffer& buf = ed.Buf;
    const EditWindow& w = ed.Win;
    if (buf.HOffset != 1) SetHOffset(1);
    int row = ed.Buf.CursorY;
    if (buf.CurLine == buf.LastLine) {
        PlaceCursor(w.Left + 1, row);
        return;
    }
    buf.CurLine = buf.CurLine->next;
    if (row >= w.Bottom - 1) {
        buf.TopLine = buf.TopLine->next;
        PlaceCursor(w.Left + 1, row);
    } else {
        PlaceCursor(w.Left + 1, row + 1);
    }
}

void SplitWithIndent() {
    if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) return;
    Indentation indent = IndentFor(ed.Buf.CurLine, CursorColumn());
    Split(SplitMode::BreakLine, indent);
    PlaceCursorOnColumn(indent.column);
    ed.Buf.Changed = true;
}

}  // namespace

bool SplitLine(SplitMode mode) {
    if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) return false;
    Indentation none{0, 1, MarkUpkeep::Follow};
    Split(mode, mode == SplitMode::BreakLine ? IndentFor(ed.Buf.CurLine, CursorColumn()) : none);
    return true;
}

void NewLine() {
    if (ed.Buf.InsertMode)
        SplitWithIndent();
    else
        NextLineStart();
}

}  // namespace morvane
