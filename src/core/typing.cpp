// Typing a character and the insert/overwrite toggle.
#include "core/typing.h"

#include "core/editor.h"
#include "text/lineedit.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

void InsertTyped(uint8_t ch, int col) {
    LineRecord* line = ed.Buf.CurLine;
    if (line->length >= ed.Text.LineLength) return;
    PadLine(1);
    TypeIn(ed.Buf, line, col, ch);
}

void OverwriteTyped(uint8_t ch, int col) { TypeOver(ed.Buf, ed.Buf.CurLine, col, ch); }

}  // namespace

void PadLine(int a) { PadLineTo(ed.Buf, ed.Buf.CurLine, CursorColumn() - a); }

void TypeChar(uint8_t ch) {
    FileBuffer& buf = ed.Buf;
    int col = CursorColumn();
    // A window widened past the line's last column shows cells no line can hold.
    bool storable = col <= ed.Text.LineLength;
    if (storable) buf.InsertMode ? InsertTyped(ch, col) : OverwriteTyped(ch, col);
    int x = ed.Buf.CursorX;
    bool atRight = x >= ed.Win.Right;
    if (atRight && buf.HOffset + ed.Win.Width() <= ed.Text.LineLength) {
        SetHOffset(buf.HOffset + 1);
    } else {
        bool full = buf.InsertMode && buf.CurLine->length >= ed.Text.LineLength;
        if (storable && !full && !atRight) PlaceCursor(x + 1, ed.Buf.CursorY);
    }
    buf.Changed = true;
}

void ToggleInsert() {
    FileBuffer& buf = ed.Buf;
    buf.InsertMode = !buf.InsertMode;
    buf.ModeText = buf.InsertMode ? "Isrt" : "OvrW";
    SetModeCursor();
    ShowModeText();
}

}  // namespace morvane
