// Page, window-edge and file moves. Each costs the rows it passes and no more:
// the last page starts from LastLine, the first line is reached by prev links.
// The frame's redraw stops early when another paging key is waiting, so a
// held-down PgUp or PgDn draws only the page it ends on.

#include "core/paging.h"

#include "core/editor.h"
#include "text/linestore.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

int PageRows(EditView v) { return v.Win.Bottom - v.Win.Top; }

void ShowFromTopRow(EditView v) {
    v.Buf.CurLine = v.Buf.TopLine;
    PlaceCursor(v, v.Win.Left + 1, v.Win.Top);
}

}  // namespace

void PageUp(EditView v) {
    FileBuffer& b = v.Buf;
    for (int i = 0; i < PageRows(v) && b.TopLine->prev; ++i) {
        b.TopLine = b.TopLine->prev;
        b.CurLine = b.CurLine->prev;
    }
}

void PageDown(EditView v) {
    FileBuffer& b = v.Buf;
    int row = v.Buf.CursorY;
    for (int i = 0; i < PageRows(v) && b.TopLine->next; ++i) {
        b.TopLine = b.TopLine->next;
        if (b.CurLine->next)
            b.CurLine = b.CurLine->next;
        else
            --row;  // the cursor follows the last line up
    }
    PlaceCursor(v, v.Buf.CursorX, row);
}

void WindowTop(EditView v) {
    v.Buf.CurLine = v.Buf.TopLine;
    PlaceCursor(v, v.Buf.CursorX, v.Win.Top);
}

void WindowBottom(EditView v) {
    FileBuffer& b = v.Buf;
    b.CurLine = b.TopLine;
    int row = v.Win.Top;
    for (; row < v.Win.Bottom - 1 && b.CurLine->next; ++row) b.CurLine = b.CurLine->next;
    PlaceCursor(v, v.Buf.CursorX, row);
}

void FileStart(EditView v) {
    v.Buf.TopLine = FirstLine(v.Buf.TopLine);
    ShowFromTopRow(v);
}

void FileLastPage(EditView v) {
    FileBuffer& b = v.Buf;
    b.TopLine = b.LastLine;
    for (int i = 0; i < PageRows(v) && b.TopLine->prev; ++i) b.TopLine = b.TopLine->prev;
    ShowFromTopRow(v);
}

}  // namespace morvane
