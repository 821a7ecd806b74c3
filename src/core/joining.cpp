// Del: the character under the cursor, or, after the end of a line, the join
// with the next line.
#include <climits>

#include "core/editing.h"
#include "core/editor.h"
#include "core/lineedit.h"
#include "core/linestore.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int AllColumns = INT_MAX;  // the whole next line moves up, marks past its end too

void DeleteUnderCursor(LineRecord* line, int d) {
    if (d > line->length) return;
    BlockMarks& b = ed.Block;
    bool marked = line == b.StartLine || line == b.EndLine;
    if (line == b.StartLine && d < b.StartColumn) --b.StartColumn;
    if (line == b.EndLine && d <= b.EndColumn) {
        --b.EndColumn;
        if (b.EndColumn == 0 && line->prev) {
            b.EndLine = line->prev;
            b.EndColumn = line->prev->length;
        }
    }
    if (marked && b.StartLine == b.EndLine && b.EndColumn < b.StartColumn) ed.Buf.BlockMarked = false;
    RemoveChars(line, d, 1);
}

void RemoveEmptyLine(LineRecord* line) {
    MoveMarksOffLine(line);
    ed.Buf.CurLine = DeleteLine(line);
}

// Marks on the next line's first n columns move up behind the line's length
// characters; marks further right stay on their characters as those shift left.
void MoveMarksUp(LineRecord* line, LineRecord* next, int n) {
    BlockMarks& b = ed.Block;
    int length = line->length;
    if (b.StartLine == next) {
        if (b.StartColumn <= n) {
            b.StartLine = line;
            b.StartColumn += length;
        } else {
            b.StartColumn -= n;
        }
    }
    if (b.EndLine == next) {
        if (b.EndColumn <= n) {
            b.EndLine = line;
            b.EndColumn += length;
        } else {
            b.EndColumn -= n;
        }
    }
}

void JoinNext(LineRecord* line, int d) {
    LineRecord* next = line->next;
    PadLineTo(line, d - 2);
    if (line->length + next->length > ed.LineLength) {
        int n = ed.LineLength - line->length;
        MoveMarksUp(line, next, n);
        AppendChars(line, next, 1, n);
        RemoveChars(next, 1, n);
    } else {
        MoveMarksUp(line, next, AllColumns);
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
