// Backspace, deleting the current line and deleting to the end of the line.
#include "core/deletekeys.h"

#include "core/editor.h"
#include "text/lineedit.h"
#include "text/splicing.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

void DeleteLeft() {
    FileBuffer& buf = ed.Buf;
    int shown = CursorShownColumn(ActiveView());
    int start = ShownColumn(buf.CurLine, TextColumnShown(buf.CurLine, shown - 1));
    if (shown - start > 1)  // a tab goes whole
        PlaceOnShownColumn(ActiveView(), start);
    else if (ed.Buf.CursorX > ed.Win.Left + 1)
        PlaceCursor(ed.Buf.CursorX - 1, ed.Buf.CursorY);
    else if (buf.HOffset > 1)
        SetHOffset(buf.HOffset - 1);
    RemoveChars(ed.Buf, buf.CurLine, CursorColumn(), 1, Marks::RemovedEnd::Stays);
    buf.Changed = true;
}

void DeleteCurrentLine() {
    ed.Buf.CurLine = RemoveLine(ed.Buf, ed.Buf.CurLine);
    CursorToCurrentRow();
}

void DeleteToLineEnd() {
    LineRecord* line = ed.Buf.CurLine;
    int keep = CursorColumn() - 1;
    // The marks keep their columns: what they marked there may be gone.
    TruncateLine(ed.Buf, line, keep, MarkUpkeep::Stay);
    ed.Buf.Changed = true;
}

}  // namespace morvane
