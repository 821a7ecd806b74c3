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

int FirstColumn(EditView v) { return v.Win.Left + 1; }

}  // namespace

void LineUp(EditView v) {
    FileBuffer& b = v.Buf;
    if (v.Buf.CursorY > v.Win.Top) {
        PlaceCursor(v, v.Buf.CursorX, v.Buf.CursorY - 1);
    } else if (b.TopLine->prev) {
        b.TopLine = b.TopLine->prev;
    }
    if (b.CurLine->prev) b.CurLine = b.CurLine->prev;
}

void LineDown(EditView v) {
    FileBuffer& b = v.Buf;
    if (!b.TopLine->next) return;
    if (b.CurLine->next && v.Buf.CursorY < v.Win.Bottom - 1) {
        b.CurLine = b.CurLine->next;
        PlaceCursor(v, v.Buf.CursorX, v.Buf.CursorY + 1);
        return;
    }
    if (b.CurLine->next)
        b.CurLine = b.CurLine->next;
    else
        PlaceCursor(v, v.Buf.CursorX, v.Buf.CursorY - 1);  // the cursor follows the last line up
    b.TopLine = b.TopLine->next;
}

// A tab is one character: a step goes over all its cells.
void CharRight(EditView v) {
    int next = ShownColumn(v.Buf.CurLine, CursorColumn(v) + 1);
    if (next - CursorShownColumn(v) > 1) {
        PlaceOnShownColumn(v, next);
        return;
    }
    if (v.Buf.CursorX < v.Win.Right) {
        PlaceCursor(v, v.Buf.CursorX + 1, v.Buf.CursorY);
    } else if (v.Buf.HOffset + v.Win.Width() <= v.Buf.Space->LineLength) {
        SetHOffset(v, v.Buf.HOffset + 1);
    }
}

void CharLeft(EditView v) {
    int shown = CursorShownColumn(v);
    int start = ShownColumn(v.Buf.CurLine, TextColumnShown(v.Buf.CurLine, shown - 1));
    if (shown - start > 1) {
        PlaceOnShownColumn(v, start);
        return;
    }
    if (v.Buf.CursorX > FirstColumn(v)) {
        PlaceCursor(v, v.Buf.CursorX - 1, v.Buf.CursorY);
    } else if (v.Buf.HOffset > 1) {
        SetHOffset(v, v.Buf.HOffset - 1);
    }
}

void LineStart(EditView v) {
    PlaceCursor(v, FirstColumn(v), v.Buf.CursorY);
    if (v.Buf.HOffset > 1) SetHOffset(v, 1);
}

// Trailing blanks go without marking the file changed, and the marks keep
// their columns: the blanks carry no text.
void LineEnd(EditView v) {
    LineRecord* line = v.Buf.CurLine;
    int n = line->length;
    while (n > 0 && line->characters[n - 1] == ' ') --n;
    TruncateLine(v.Buf, line, n, MarkUpkeep::Stay);
    int cells = ShownColumn(line, n + 1) - 1;  // the text's, a tab as wide as it shows
    int target = n == v.Buf.Space->LineLength ? ShownColumn(line, n) : cells + 1;
    int width = v.Win.Width();
    int h = v.Buf.HOffset;
    if (cells > h + width - 2) {
        SetHOffset(v, target - width + 1);
        PlaceCursor(v, v.Win.Right, v.Buf.CursorY);
    } else if (cells > h) {
        PlaceCursor(v, FirstColumn(v) + cells - h + 1, v.Buf.CursorY);
    } else if (n == 0) {
        SetHOffset(v, 1);
        PlaceCursor(v, FirstColumn(v), v.Buf.CursorY);
    } else {
        SetHOffset(v, cells);
        PlaceCursor(v, FirstColumn(v) + 1, v.Buf.CursorY);
    }
}

void BackTab() {
    EditView v = ActiveView();
    int tab = std::max(Cfg().TabWidth, 0);  // a patched negative width must not move right
    int x = v.Buf.CursorX;
    if (x - tab >= FirstColumn(v)) {
        PlaceCursor(v, x - tab, v.Buf.CursorY);
        return;
    }
    int h = v.Buf.HOffset;
    for (int i = 0; i < tab; ++i) {
        if (x > FirstColumn(v))
            --x;
        else if (h > 1)
            --h;
    }
    PlaceCursor(v, x, v.Buf.CursorY);
    SetHOffset(v, h);
}

}  // namespace morvane
