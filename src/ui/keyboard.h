// Key input: one KeyCode per keystroke, and the one-line prompt field.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/scancodes.h"

namespace morvane {

// KeyCodes of the keys the editor names; character keys are their codes, and
// a key without a character is 256 plus its scan code.
namespace Key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
constexpr int Extended(KeyId key, int mods = 0) { return 256 + ScanCode(key, mods); }
constexpr int Function(int number, int mods = 0) { return Extended(FunctionKeyId(number), mods); }
constexpr int ShiftTab = 256 + Scan::ShiftTab;
// A paste: its text is the platform's PastedText, and no key table entry has it.
constexpr int Paste = 256 + PasteScan;
constexpr int F1 = Function(1), F2 = Function(2), F3 = Function(3), F4 = Function(4), F5 = Function(5),
              F6 = Function(6), F7 = Function(7), F8 = Function(8), F9 = Function(9), F10 = Function(10);
constexpr int Home = Extended(KeyId::Home), Up = Extended(KeyId::Up), PgUp = Extended(KeyId::PgUp),
              Left = Extended(KeyId::Left), Right = Extended(KeyId::Right), End = Extended(KeyId::End),
              Down = Extended(KeyId::Down), PgDn = Extended(KeyId::PgDn), Ins = Extended(KeyId::Ins),
              Del = Extended(KeyId::Del);
constexpr int CtrlF1 = Function(1, Mod::Ctrl), CtrlF2 = Function(2, Mod::Ctrl), CtrlF3 = Function(3, Mod::Ctrl),
              CtrlF4 = Function(4, Mod::Ctrl), CtrlF5 = Function(5, Mod::Ctrl), CtrlF6 = Function(6, Mod::Ctrl),
              CtrlF7 = Function(7, Mod::Ctrl), CtrlF8 = Function(8, Mod::Ctrl), CtrlF9 = Function(9, Mod::Ctrl),
              CtrlF10 = Function(10, Mod::Ctrl);
constexpr int CtrlLeft = Extended(KeyId::Left, Mod::Ctrl), CtrlRight = Extended(KeyId::Right, Mod::Ctrl),
              CtrlEnd = Extended(KeyId::End, Mod::Ctrl), CtrlPgDn = Extended(KeyId::PgDn, Mod::Ctrl),
              CtrlHome = Extended(KeyId::Home, Mod::Ctrl), CtrlPgUp = Extended(KeyId::PgUp, Mod::Ctrl);
}  // namespace Key

// The text InputLine returns for Esc.
inline const std::string EscText(1, '\x1b');
inline bool IsEscText(const std::string& text) { return !text.empty() && text[0] == 27; }

int ReadKeyCode();
// What a field takes of the PastedText: its first line, up to the line end
// that ends the paste there.
const std::string& PastedFieldText();
// The letter a key stands for, upper-cased; 0 for extended keys and non-letters.
char KeyLetter(int keyCode);

// What a field takes besides the printable characters 32..126.
enum class FieldCharacters {
    Printable,  // nothing else
    AnyGlyph,   // every character 128..255 too: a file name is judged with what was typed
};
// width: the most characters the text may hold. shown, when not 0: the cells
// the field has on screen, for a text that may be longer; its end is shown,
// with an ellipsis where its start is cut off.
std::string InputLine(const std::string& prompt, const std::string& initial, int column, int row,
                      int width, uint8_t attribute, FieldCharacters accepted = FieldCharacters::Printable,
                      int shown = 0);

// The same field, for a caller that must tell Esc from an answer that begins
// with character 27 (a name offered as it came from the disk).
struct FieldAnswer {
    std::string text;  // what the field held at Enter
    bool cancelled;    // Esc ended it; text is then empty
};
FieldAnswer AskField(const std::string& prompt, const std::string& initial, int column, int row, int width,
                     uint8_t attribute, FieldCharacters accepted, int shown = 0);

}  // namespace morvane
