// Del: the character under the cursor, or, after the end of a line, the join
// with the next line.
#include "core/joining.h"

#include "core/editor.h"
#include "text/lineedit.h"
#include "text/splicing.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The cursor stays on the column's start: on a tab's cells it was the tab's.
void DeleteUnderCursor(LineRecord* line, int d) {
    RemoveChars(ed.Buf, line, d, 1, Marks::RemovedEnd::StepsBack);
    PlaceOnShownColumn(ActiveView(), ShownColumn(line, d));
}

void JoinNext(LineRecord* line, int d) {
    LineRecord* next = line->next;
    PadLineTo(ed.Buf, line, d - 2);
    if (JoinUp(ed.Buf, line, next)) {
        RemoveLine(ed.Buf, next);
        CursorToCurrentRow();
    }
}

}  // namespace

void DeleteChar() {
    FileBuffer& buf = ed.Buf;
    LineRecord* line = buf.CurLine;
    int d = CursorColumn();
    if (d <= line->length || line == buf.LastLine) {
        if (line->length == 0) {
            buf.CurLine = RemoveLine(ed.Buf, line, line->next ? RemovedEnd::Goes : RemovedEnd::Stays);
            CursorToCurrentRow();
        } else {
            DeleteUnderCursor(line, d);
        }
    } else {
        JoinNext(line, d);
    }
    buf.Changed = true;
}

}  // namespace morvane
