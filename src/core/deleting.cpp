// Backspace, deleting the current line and deleting to the end of the line.
#include "core/editing.h"
#include "core/editor.h"
#include "core/lineedit.h"
#include "core/linestore.h"
#include "core/marks.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

void DeleteLeft() {
    FileBuffer& buf = ed.Buf;
    bool scrolled = false;
    if (WhereX() > ed.Win.Left + 1) {
        GotoXY(WhereX() - 1, WhereY());
    } else if (buf.HOffset > 1) {
        SetHOffset(buf.HOffset - 1);
        scrolled = true;
    }
    int d = CursorColumn();
    LineRecord* line = buf.CurLine;
    // Past the end nothing is deleted, so no mark has a character to follow.
    if (d <= line->length) {
        Marks::Removed(line, d, 1, Marks::RemovedEnd::Stays);
        RemoveChars(line, d, 1);
    }
    if (scrolled)
        DrawActiveWindow();
    else
        DrawCursorRow();
    buf.Changed = true;
}

void DeleteCurrentLine() {
    LineRecord* line = ed.Buf.CurLine;
    Marks::LinesDeleted(line, line);
    ed.Buf.CurLine = DeleteLine(line);
}

void DeleteToLineEnd() {
    LineRecord* line = ed.Buf.CurLine;
    int keep = CursorColumn() - 1;
    if (line->length > keep) line->length = static_cast<uint8_t>(keep);
    DrawCursorRow();
    ed.Buf.Changed = true;
}

}  // namespace morvane
