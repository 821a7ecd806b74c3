/*
 * Paints the byte editor's status line and the highlighted cell from a ByteEditState, which it
 * leaves unchanged. The fixed text goes first and the fields over it; ShowInput comes last so that
 * the cursor rests after the typed digits.
 */
#include "byteedit/bytestatus.h"

#include "byteedit/bytestate.h"

#include <array>

#include "core/editor.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The three closing blanks fall on columns 32 to 34 and wipe the digits typed before.
const std::string StatusText = "ByteEdit:  C=  H=   A=    Next=   ";
const std::array<std::string, 3> ModeLabels = {"ASCII", " HEX ", "Draw "};

}  // namespace

void ShowInput(const ByteEditState& state) {
    WriteAt(ByteField::Next, MessageLine, Cfg().ErrorAttr, state.Input);
    GotoXY(ByteField::Next + static_cast<int>(state.Input.size()), MessageLine);
}

void ShowByteStatus(const ByteEditState& state) {
    const Settings& s = Cfg();
    WriteAt(1, MessageLine, s.ErrorAttr, StatusText);
    const LineRecord* line = ed.Buf.CurLine;
    if (line->length >= state.CellColumn) {
        uint8_t ch = line->characters[state.CellColumn - 1];
        std::string shown(1, static_cast<char>(ch));
        WriteAt(ByteField::Char, MessageLine, s.ByteEditAttr, shown);
        WriteAt(ByteField::Hex, MessageLine, s.ByteEditAttr, HexByte(ch));
        WriteAt(ByteField::Decimal, MessageLine, s.ByteEditAttr, std::to_string(ch));
        WriteAt(state.CellX, state.CellY, s.ByteEditAttr, shown);
    } else {
        // Past the line's end there is no code to show, so the H= and A= fields stay blank from
        // StatusText.
        WriteAt(ByteField::Char, MessageLine, s.ByteEditAttr, " ");
        WriteAt(state.CellX, state.CellY, s.ByteEditAttr, " ");
    }
    WriteAt(ByteField::Mode, MessageLine, s.ErrorAttr, ModeLabels[static_cast<int>(state.Mode)]);
    if (state.Mode == ByteMode::Draw) {
        std::string box(1, '[');
        box.append(SetMark(state.Set)).push_back(']');
        WriteAt(ByteField::SetBox, MessageLine, s.ErrorAttr, box);
    } else {
        // Four blanks wipe the bracketed set mark left by Draw mode.
        WriteAt(ByteField::SetBox, MessageLine, s.MessageAttr, "    ");
    }
    ShowInput(state);
}

}  // namespace morvane
