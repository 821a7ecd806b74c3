// The word moves, built from the single steps so that they scroll exactly as
// those do. Words are runs of ASCII letters and digits; past a line's end
// there is no word character.
#include "core/wordmoves.h"

#include "core/movement.h"

#include "core/editor.h"
#include "core/window.h"

namespace morvane {

namespace {

bool IsWordChar(uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether text column `column` of the current line holds a word character.
bool WordCharAt(int column) {
    const LineRecord* line = ed.Buf.CurLine;
    return column >= 1 && column <= line->length && IsWordChar(line->characters[column - 1]);
}

int LineEndColumn() { return ed.Buf.CurLine->length; }

void LeftOverGap() {
    while (CursorColumn() > 1 && !WordCharAt(CursorColumn() - 1)) CharLeft(ActiveView());
}

void RightOverGap() {
    while (!WordCharAt(CursorColumn()) && LineEndColumn() > CursorColumn()) CharRight(ActiveView());
}

}  // namespace

void WordLeft() {
    while (CursorColumn() == 1) {
        if (!ed.Buf.CurLine->prev) return;
        LineUp(ActiveView());
        LineEnd(ActiveView());
        LeftOverGap();
    }
    CharLeft(ActiveView());
    LeftOverGap();
    while (CursorColumn() > 1 && WordCharAt(CursorColumn() - 1)) CharLeft(ActiveView());
}

void WordRight() {
    CharRight(ActiveView());
    while (WordCharAt(CursorColumn()) && LineEndColumn() > CursorColumn()) CharRight(ActiveView());
    RightOverGap();
    // No pass starts on the last line: with no line below, LineDown would
    // scroll the text and LineStart throw the cursor back to the line's start.
    while (LineEndColumn() <= CursorColumn() && ed.Buf.CurLine->next) {
        LineDown(ActiveView());
        LineStart(ActiveView());
        RightOverGap();
        if (CursorColumn() != LineEndColumn()) break;
    }
}

}  // namespace morvane
