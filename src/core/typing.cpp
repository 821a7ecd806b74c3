// Typing a character and the insert/overwrite toggle.
#include "core/typing.h"

#include "core/editor.h"
#include "core/lineroom.h"
#include "text/lineedit.h"
#include "text/linestore.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// Where long lines are held whole, a full record gives its last character to
// the record its line goes on in (a new one behind a soft end when that one is
// full too or there is none), so that typing inside a long line never stops.
// Elsewhere a full line takes nothing.
bool MakeRoom(LineRecord* line) {
    if (line->length < ed.Text.LineLength) return true;
    if (!LongLinesWhole()) return false;
    LineRecord* next = line->End() == LineEnd::Soft ? line->next.get() : nullptr;
    if (!next || next->length >= ed.Text.LineLength) {
        if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) return false;
        InsertLineAfter(ed.Buf, LineBreak::Soft);
        next = ed.Buf.CurLine;
        ed.Buf.CurLine = line;
    }
    TypeIn(ed.Buf, next, 1, line->characters[line->length - 1]);
    RemoveChars(ed.Buf, line, line->length, 1, Marks::RemovedEnd::Stays);
    return true;
}

void InsertTyped(uint8_t ch, int col) {
    LineRecord* line = ed.Buf.CurLine;
    if (!MakeRoom(line)) return;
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
    // Beside a tab the cursor may move by other than one cell: it goes behind the character typed.
    int behind = ShownColumn(buf.CurLine, col + 1);
    if (storable && behind - CursorShownColumn(ActiveView()) != 1) {
        PlaceOnShownColumn(ActiveView(), behind);
        buf.Changed = true;
        return;
    }
    int x = ed.Buf.CursorX;
    bool atRight = x >= ed.Win.Right;
    if (atRight && buf.HOffset + ed.Win.Width() <= ed.Text.LineLength) {
        SetHOffset(buf.HOffset + 1);
    } else {
        bool full = buf.InsertMode && buf.CurLine->length >= ed.Text.LineLength && !LongLinesWhole();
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
