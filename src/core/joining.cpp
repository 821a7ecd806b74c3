// Del: the character under the cursor, or, after the end of a line, the join
// with the next line.
#include "core/editing.h"
#include "core/editor.h"
#include "core/lineedit.h"
#include "core/numbering.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

void DeleteUnderCursor(LineRecord* line, int d) { RemoveChars(line, d, 1, Marks::RemovedEnd::StepsBack); }

void JoinNext(LineRecord* line, int d) {
    LineRecord* next = line->next;
    PadLineTo(line, d - 2);
    if (JoinUp(line, next)) {
        RemoveLine(next);
        GotoXY(WhereX(), ed.Win.Top + LineNumber(ed.Buf, line) - LineNumber(ed.Buf, ed.Buf.TopLine));
    }
    DrawActiveWindow();
}

}  // namespace

void DeleteChar() {
    FileBuffer& buf = ed.Buf;
    LineRecord* line = buf.CurLine;
    int d = CursorColumn();
    if (d <= line->length || line == buf.LastLine) {
        if (line->length == 0)
            buf.CurLine = RemoveLine(line);
        else
            DeleteUnderCursor(line, d);
    } else {
        JoinNext(line, d);
    }
    DrawCursorRow();
    buf.Changed = true;
}

}  // namespace morvane
