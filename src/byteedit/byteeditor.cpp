/*
 * Runs a modal key loop in which characters are entered by numeric code or drawn as line pieces.
 * Each key goes through the KeyTable to Handle, which tries the arrows first, then digits and
 * hexadecimal letters, then the other commands, until one of them leaves. Mode, typed digits and
 * the cell's place live in one ByteEditState. After typing or a move, RememberCell has to run
 * before ShowByteStatus, which paints the highlight at the remembered place.
 */
#include "byteedit/byteeditor.h"

#include <string>

#include "byteedit/bytestate.h"
#include "byteedit/bytestatus.h"
#include "core/commandcodes.h"
#include "core/config.h"
#include "core/typing.h"
#include "core/newline.h"
#include "core/deletekeys.h"
#include "core/editor.h"
#include "core/movement.h"
#include "core/paging.h"
#include "core/window.h"
#include "tools/asciitable.h"
#include "tools/calculator.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int ByteEditHelpPage = 5;
// The 28 blanks bring the text to 50 columns, enough to cover the status line's last field, the
// set box in columns 46 to 49.
const std::string RetryText = "*** ERROR - RETRY! ***" + std::string(28, ' ');
const std::string HexDigits = "0123456789ABCDEF";

using Move = void (*)(EditView);

struct ArrowKey {
    int code;
    Side side;
    Move move;
};
const ArrowKey Arrows[] = {{Command::LineUp, Side::Up, LineUp},
                           {Command::LineDown, Side::Down, LineDown},
                           {Command::CharLeft, Side::Left, CharLeft},
                           {Command::CharRight, Side::Right, CharRight}};

class ByteSession {
public:
    ByteSession() {
        // The state starts with the cell at 1, 1, so the real place is needed before the first
        // status is painted.
        RememberCell();
        ShowByteStatus(s_);
    }
    // Handles one CommandCode; false once the user leaves.
    bool Handle(int code);

private:
    bool Drawing() const { return s_.Mode == ByteMode::Draw; }
    void RememberCell();
    void Append(char digit);
    void DeleteDigit();
    void EnterCode();
    void NextMode();
    void MoveCell(Move move);
    void DrawAndMove(const ArrowKey& arrow);
    void Arrow(const ArrowKey& arrow);
    void Leave();

    ByteEditState s_;
};

void ByteSession::RememberCell() {
    s_.CellColumn = CursorColumn();
    s_.CellX = ed.Buf.CursorX;
    s_.CellY = ed.Buf.CursorY;
}

// Digits beyond MaxDigits are dropped silently, which limits a decimal code to 999 and a
// hexadecimal one to FF.
void ByteSession::Append(char digit) {
    if (s_.Input.size() >= s_.MaxDigits) return;
    s_.Input.push_back(digit);
    ShowInput(s_);
}

void ByteSession::DeleteDigit() {
    if (!s_.Input.empty()) s_.Input.pop_back();
    // ShowInput writes only the digits that remain, so the removed one is blanked here: when "12"
    // becomes "1", the blank goes to column 32 + 1 = 33.
    WriteAt(ByteField::Next + static_cast<int>(s_.Input.size()), MessageLine, Cfg().ErrorAttr, " ");
    ShowInput(s_);
}

// The code typed so far, or -1 when there is none.
int TypedCode(const std::string& input, ByteMode mode) {
    if (input.empty()) return -1;
    int base = mode == ByteMode::Hex ? 16 : 10;
    int value = 0;
    // A digit's position in HexDigits is its value in both bases: "1F" gives 1 * 16 + 15 = 31.
    // Letters are appended in Hex mode alone and a mode change clears the input, so find succeeds.
    for (char ch : input) value = value * base + static_cast<int>(HexDigits.find(ch));
    return value;
}

void ByteSession::EnterCode() {
    int value = TypedCode(s_.Input, s_.Mode);
    s_.Input.clear();
    // Enter with nothing typed arrives here as -1 and is refused just like a decimal 300.
    if (value < 0 || value > 255) {
        WriteAt(1, MessageLine, Cfg().ErrorAttr, RetryText);
        Alarm(2000);
        Pc().Delay(Cfg().MessagePause);
        ShowByteStatus(s_);
        return;
    }
    TypeChar(static_cast<uint8_t>(value));
    RememberCell();
    DrawFrame();  // the session reads its own keys: the frame is its own to draw
    ShowByteStatus(s_);
}

// Draw mode always overwrites; the user's insert mode comes back after it.
void ByteSession::NextMode() {
    bool giveBack = s_.OverwriteForced;
    s_.OverwriteForced = false;
    switch (s_.Mode) {
        case ByteMode::Ascii:
            s_.Mode = ByteMode::Hex;
            s_.MaxDigits = 2;
            break;
        case ByteMode::Hex:
            s_.Mode = ByteMode::Draw;
            s_.MaxDigits = 3;
            // InsertMode is still the user's own here, before the toggle below. If it is on, it is
            // switched off and the flag makes the next mode change or Leave switch it on again; if
            // it is off, neither toggles.
            s_.OverwriteForced = ed.Buf.InsertMode;
            giveBack = ed.Buf.InsertMode;
            break;
        case ByteMode::Draw:
            s_.Mode = ByteMode::Ascii;
            s_.MaxDigits = 3;
            break;
    }
    if (giveBack) ToggleInsert();
    // A pen lifted in an earlier mode does not carry over: Draw mode starts out drawing.
    s_.PenDown = true;
    s_.Input.clear();  // digits of one mode mean another code in the next
    ShowByteStatus(s_);
}

void ByteSession::MoveCell(Move move) {
    const LineRecord* line = ed.Buf.CurLine;
    char under = line->length >= s_.CellColumn ? static_cast<char>(line->characters[s_.CellColumn - 1]) : ' ';
    // The old cell loses its highlight before the move, while its place is still known; past the
    // line's end it is a blank.
    WriteAt(s_.CellX, s_.CellY, Cfg().TextAttr, std::string(1, under));
    move(ActiveView());
    RememberCell();
    DrawFrame();
    ShowByteStatus(s_);
}

void ByteSession::DrawAndMove(const ArrowKey& arrow) {
    // RememberCell overwrites CellColumn, so the old column is kept to tell whether typing
    // advanced the cursor. For Up from column 10, typing leads to 11, CharLeft returns to 10, and
    // LineUp follows.
    int column = s_.CellColumn;
    TypeChar(JoiningPiece(s_.Set, arrow.side, s_.CellX, s_.CellY));
    RememberCell();
    // Typing has already taken the step to the right; a further CharRight would skip a cell.
    if (arrow.side == Side::Right) {
        DrawFrame();
        ShowByteStatus(s_);
        return;
    }
    // At the line's last column the piece could not be passed: the move starts from it.
    if (s_.CellColumn != column) MoveCell(CharLeft);
    MoveCell(arrow.move);
}

void ByteSession::Arrow(const ArrowKey& arrow) {
    if (Drawing() && s_.PenDown)
        DrawAndMove(arrow);
    else
        MoveCell(arrow.move);
}

void ByteSession::Leave() {
    s_.Input.clear();
    // Leaving straight from Draw mode bypasses NextMode, so the user's insert mode is given back
    // here.
    if (s_.OverwriteForced) ToggleInsert();
    RefreshScreen(ScreenPart::Both);
}

bool ByteSession::Handle(int code) {
    for (const ArrowKey& arrow : Arrows) {
        if (code != arrow.code) continue;
        Arrow(arrow);
        return true;
    }
    if (code >= '0' && code <= '9') {
        // A digit in Draw mode is swallowed, as is a letter A to F outside Hex mode below.
        if (!Drawing()) Append(static_cast<char>(code));
        return true;
    }
    char letter = KeyLetter(code);
    if (letter >= 'A' && letter <= 'F') {
        if (s_.Mode == ByteMode::Hex) Append(letter);
        return true;
    }
    // The main loop's commands stand for the byte editor's own actions here.
    switch (code) {
        case Command::DeleteLeft: if (!Drawing()) DeleteDigit(); break;
        case Command::NewLine: if (!Drawing()) EnterCode(); break;
        case Command::EscChar: case Command::ByteEditor: Leave(); return false;
        case Command::Help: ShowHelp(ByteEditHelpPage); break;
        case Command::LoadFile: case Command::AsciiTable: AsciiTableCommand(); break;
        case Command::SaveFile: NextMode(); break;
        case Command::CloseOrQuit:
            if (!Drawing()) break;
            s_.Set = NextDrawSet(s_.Set);
            // Only the two characters between the brackets change; the box itself was painted by
            // ShowByteStatus.
            WriteAt(ByteField::SetMark, MessageLine, Cfg().ErrorAttr, SetMark(s_.Set));
            break;
        case Command::SecondaryFile: case Command::Calculator: CalculatorCommand(); break;
        case Command::ScreenMode: s_.PenDown = !s_.PenDown; break;
        case Command::LineStart: MoveCell(LineStart); break;
        case Command::LineEnd: MoveCell(LineEnd); break;
        case Command::PageUp: if (!Drawing()) MoveCell(PageUp); break;
        case Command::PageDown: if (!Drawing()) MoveCell(PageDown); break;
        // Refused in Draw mode, since a toggle there would make OverwriteForced give back the
        // wrong state.
        case Command::ToggleInsert: if (!Drawing()) ToggleInsert(); break;
        default: break;
    }
    return true;
}

}  // namespace

void ByteEditor() {
    ByteSession session;
    // A key outside the KeyTable yields 0, which matches no command, and the loop goes on.
    while (session.Handle(KeyTableEntry(ReadKeyCode()))) {
    }
}

}  // namespace morvane
