// Del: the character under the cursor, or, after the end of a line, the join
// with the next line.
#include <climits>

#include "core/editing.h"
#include "core/editor.h"
#include "core/lineedit.h"
#include "core/linestore.h"
#include "core/marks.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int AllColumns = INT_MAX;  // the whole next line moves up, marks past its end too

void DeleteUnderCursor(LineRecord* line, int d) {
    if (d > line->length) return;
    Marks::Removed(line, d, 1, Marks::RemovedEnd::StepsBack);
    RemoveChars(line, d, 1);
}

void RemoveEmptyLine(LineRecord* line) {
    Marks::LinesDeleted(line, line);
    ed.Buf.CurLine = DeleteLine(line);
}

void JoinNext(LineRecord* line, int d) {
    LineRecord* next = line->next;
    PadLineTo(line, d - 2);
    if (line->length + next->length > ed.LineLength) {
        int n = ed.LineLength - line->length;
        Marks::Joined(line, next, n);
        AppendChars(line, next, 1, n);
        RemoveChars(next, 1, n);
    } else {
        Marks::Joined(line, next, AllColumns);
        AppendChars(line, next, 1, next->length);
        DeleteLine(next);
        GotoXY(WhereX(), ed.Win.Top + line->number - ed.Buf.TopLine->number);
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
            RemoveEmptyLine(line);
        else
            DeleteUnderCursor(line, d);
    } else {
        JoinNext(line, d);
    }
    DrawCursorRow();
    buf.Changed = true;
}

}  // namespace morvane
