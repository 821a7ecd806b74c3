// Ctrl+F5 and Ctrl+F6: the demark line moves by one column or row, each
// window's edge with it. The demark position is set before any window is
// drawn, since a horizontal split draws its ruler on the demark row.
#include "core/demark.h"

#include "core/editor.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

void FollowWidths() {
    SetHOffset(ed.Buf.HOffset);
    ed.SecBuf.HOffsetEnd = ed.SecBuf.HOffset + ed.OtherWin.Width();
}

bool ActiveOnRight() { return ed.Buf.CursorX > ed.DemarkColumn; }
bool ActiveOnTop() { return ed.Buf.CursorY < ed.DemarkRow; }

// The text keeps its place under each cursor while the windows widen left.
void DemarkLeft() {
    FileBuffer& other = ed.SecBuf;
    int x = ed.Buf.CursorX, y = ed.Buf.CursorY;
    bool onRight = ActiveOnRight();
    --ed.DemarkColumn;
    if (onRight) {
        --ed.Win.Left;
        --ed.OtherWin.Right;
        if (other.CursorX > ed.OtherWin.Right) --other.CursorX;
        if (ed.Buf.HOffset == 1)
            PlaceCursor(x - 1, y);
        else
            --ed.Buf.HOffset;
        FollowWidths();
    } else {
        --ed.Win.Right;
        --ed.OtherWin.Left;
        if (x > ed.Win.Right) PlaceCursor(x - 1, y);
        if (other.HOffset == 1)
            --other.CursorX;
        else
            --other.HOffset;
        FollowWidths();
    }
}

void DemarkUp() {
    FileBuffer& b = ed.Buf;
    FileBuffer& other = ed.SecBuf;
    int x = ed.Buf.CursorX, y = ed.Buf.CursorY;
    bool onTop = ActiveOnTop();
    --ed.DemarkRow;
    if (onTop) {
        --ed.Win.Bottom;
        --ed.OtherWin.Top;
        if (y > ed.Win.Bottom - 1) {
            PlaceCursor(x, y - 1);
            b.CurLine = b.CurLine->prev;
        }
        --other.CursorY;
    } else {
        --ed.Win.Top;
        --ed.OtherWin.Bottom;
        PlaceCursor(x, y - 1);
        if (other.CursorY > ed.OtherWin.Bottom - 1) {
            --other.CursorY;
            other.CurLine = other.CurLine->prev;
        }
    }
}

// The windows' text stays on its columns; a cursor the demark line reaches steps over it.
void DemarkRight() {
    FileBuffer& other = ed.SecBuf;
    ++ed.DemarkColumn;
    if (ed.Buf.CursorX >= ed.DemarkColumn) {
        ++ed.Win.Left;
        ++ed.OtherWin.Right;
        if (ed.Buf.CursorX == ed.DemarkColumn) PlaceCursor(ed.Buf.CursorX + 1, ed.Buf.CursorY);
    } else {
        ++ed.Win.Right;
        ++ed.OtherWin.Left;
        if (other.CursorX == ed.OtherWin.Left) ++other.CursorX;
    }
    FollowWidths();
}

// The lower window's text moves down with its top; each cursor stays on its row
// and takes the line now drawn there, unless the demark line took the row.
void DemarkDown() {
    FileBuffer& b = ed.Buf;
    FileBuffer& other = ed.SecBuf;
    bool onTop = ActiveOnTop();
    ++ed.DemarkRow;
    if (onTop) {
        ++ed.Win.Bottom;
        ++ed.OtherWin.Top;
        if (other.CursorY == ed.DemarkRow)
            ++other.CursorY;
        else
            other.CurLine = other.CurLine->prev;
    } else {
        ++ed.Win.Top;
        ++ed.OtherWin.Bottom;
        if (ed.Buf.CursorY == ed.DemarkRow)
            PlaceCursor(ed.Buf.CursorX, ed.Buf.CursorY + 1);
        else
            b.CurLine = b.CurLine->prev;
    }
}

}  // namespace

void DemarkBack() {
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit && ed.DemarkColumn > DemarkColumnMin)
        DemarkLeft();
    else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit && ed.DemarkRow > DemarkRowMin)
        DemarkUp();
}

void DemarkForward() {
    if (ed.ScreenMode == ScreenModeKind::VerticalSplit && ed.DemarkColumn < DemarkColumnMax)
        DemarkRight();
    else if (ed.ScreenMode == ScreenModeKind::HorizontalSplit && ed.DemarkRow < DemarkRowMax)
        DemarkDown();
}

}  // namespace morvane
