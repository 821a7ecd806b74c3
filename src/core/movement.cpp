// The single-step and within-line moves and the back tab. A step that leaves
// the window vertically moves its TopLine by one line; a step that leaves it
// sideways shifts HOffset by one column. The frame draws what moved.
#include "core/movement.h"

#include <algorithm>

#include "core/editor.h"
#include "text/lineedit.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

int FirstColumn() { return ed.Win.Left + 1; }

}  // namespace

void LineUp() {
    FileBuffer& b = ed.Buf;
    if (ed.Buf.CursorY > ed.Win.Top) {
        PlaceCursor(ed.Buf.CursorX, ed.Buf.CursorY - 1);
    } else if (b.TopLine->prev) {
        b.TopLine = b.TopLine->prev;
    }
    if (b.CurLine->prev) b.CurLine = b.CurLine->prev;
}

void LineDown() {
    FileBuffer& b = ed.Buf;
    if (!b.TopLine->next) return;
    if (b.CurLine->next && ed.Buf.CursorY < ed.Win.Bottom - 1) {
        b.CurLine = b.CurLine->next;
        PlaceCursor(ed.Buf.CursorX, ed.Buf.CursorY + 1);
        return;
    }
    if (b.CurLine->next)
        b.CurLine = b.CurLine->next;
    else
        PlaceCursor(ed.Buf.CursorX, ed.Buf.CursorY - 1);  // the cursor follows the last line up
    b.TopLine = b.TopLine->next;
}

void CharRight() {
    if (ed.Buf.CursorX < ed.Win.Right) {
        PlaceCursor(ed.Buf.CursorX + 1, ed.Buf.CursorY);
    } else if (ed.Buf.HOffset + ed.Win.Width() <= ed.Text.LineLength) {
        SetHOffset(ed.Buf.HOffset + 1);
    }
}

void CharLeft() {
    if (ed.Buf.CursorX > FirstColumn()) {
        PlaceCursor(ed.Buf.CursorX - 1, ed.Buf.CursorY);
    } else if (ed.Buf.HOffset > 1) {
        SetHOffset(ed.Buf.HOffset - 1);
    }
}

void LineStart() {
    PlaceCursor(FirstColumn(), ed.Buf.CursorY);
    if (ed.Buf.HOffset > 1) SetHOffset(1);
}

// Trailing blanks go without marking the file changed, and the marks keep
// their columns: the blanks carry no text.
void LineEnd() {
    LineRecord* line = ed.Buf.CurLine;
    int n = line->length;
    while (n > 0 && line->characters[n - 1] == ' ') --n;
    TruncateLine(ed.Buf, line, n, MarkUpkeep::Stay);
    int target = n == ed.Text.LineLength ? n : n + 1;
    int width = ed.Win.Width();
    int h = ed.Buf.HOffset;
    if (n > h + width - 2) {
        SetHOffset(target - width + 1);
        PlaceCursor(ed.Win.Right, ed.Buf.CursorY);
    } else if (n > h) {
        PlaceCursor(FirstColumn() + n - h + 1, ed.Buf.CursorY);
    } else if (n == 0) {
        SetHOffset(1);
        PlaceCursor(FirstColumn(), ed.Buf.CursorY);
    } else {
        SetHOffset(n);
        PlaceCursor(FirstColumn() + 1, ed.Buf.CursorY);
    }
}

void BackTab() {
    int tab = std::max(Cfg().TabWidth, 0);  // a patched negative width must not move right
    int x = ed.Buf.CursorX;
    if (x - tab >= FirstColumn()) {
        PlaceCursor(x - tab, ed.Buf.CursorY);
        return;
    }
    int h = ed.Buf.HOffset;
    for (int i = 0; i < tab; ++i) {
        if (x > FirstColumn())
            --x;
        else if (h > 1)
            --h;
    }
    PlaceCursor(x, ed.Buf.CursorY);
    SetHOffset(h);
}

}  // namespace morvane
