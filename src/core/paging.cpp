// Page, window-edge and file moves. Each costs the rows it passes and no more:
// the last page starts from LastLine, the first line is reached by prev links.
// The frame's redraw stops early when another paging key is waiting, so a
// held-down PgUp or PgDn draws only the page it ends on.
#include "core/movement.h"

#include "core/editor.h"
#include "text/linestore.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

int PageRows() { return ed.Win.Bottom - ed.Win.Top; }

void ShowFromTopRow() {
    ed.Buf.CurLine = ed.Buf.TopLine;
    PlaceCursor(ed.Win.Left + 1, ed.Win.Top);
}

}  // namespace

void PageUp() {
    FileBuffer& b = ed.Buf;
    for (int i = 0; i < PageRows() && b.TopLine->prev; ++i) {
        b.TopLine = b.TopLine->prev;
        b.CurLine = b.CurLine->prev;
    }
}

void PageDown() {
    FileBuffer& b = ed.Buf;
    int row = ed.Buf.CursorY;
    for (int i = 0; i < PageRows() && b.TopLine->next; ++i) {
        b.TopLine = b.TopLine->next;
        if (b.CurLine->next)
            b.CurLine = b.CurLine->next;
        else
            --row;  // the cursor follows the last line up
    }
    PlaceCursor(ed.Buf.CursorX, row);
}

void WindowTop() {
    ed.Buf.CurLine = ed.Buf.TopLine;
    PlaceCursor(ed.Buf.CursorX, ed.Win.Top);
}

void WindowBottom() {
    FileBuffer& b = ed.Buf;
    b.CurLine = b.TopLine;
    int row = ed.Win.Top;
    for (; row < ed.Win.Bottom - 1 && b.CurLine->next; ++row) b.CurLine = b.CurLine->next;
    PlaceCursor(ed.Buf.CursorX, row);
}

void FileStart() {
    ed.Buf.TopLine = FirstLine(ed.Buf.TopLine);
    ShowFromTopRow();
}

void FileLastPage() {
    FileBuffer& b = ed.Buf;
    b.TopLine = b.LastLine;
    for (int i = 0; i < PageRows() && b.TopLine->prev; ++i) b.TopLine = b.TopLine->prev;
    ShowFromTopRow();
}

}  // namespace morvane
