// Key input: one KeyCode per keystroke, and the one-line prompt field.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// KeyCodes of the keys the editor names; character keys are their codes.
namespace Key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
constexpr int ShiftTab = 271, F1 = 315, F2 = 316, F3 = 317, F4 = 318, F5 = 319, F6 = 320,
              F7 = 321, F8 = 322, F9 = 323, F10 = 324, Home = 327, Up = 328, PgUp = 329,
              Left = 331, Right = 333, End = 335, Down = 336, PgDn = 337, Ins = 338, Del = 339,
              CtrlF1 = 350, CtrlF2 = 351, CtrlF3 = 352, CtrlF4 = 353, CtrlF5 = 354,
              CtrlF6 = 355, CtrlF7 = 356, CtrlF8 = 357, CtrlF9 = 358, CtrlF10 = 359,
              CtrlLeft = 371, CtrlRight = 372, CtrlEnd = 373, CtrlPgDn = 374, CtrlHome = 375,
              CtrlPgUp = 388;
}  // namespace Key

// The text InputLine returns for Esc.
inline const std::string EscText(1, '\x1b');
inline bool IsEscText(const std::string& text) { return !text.empty() && text[0] == 27; }

int ReadKeyCode();
// The letter a key stands for, upper-cased; 0 for extended keys and non-letters.
char KeyLetter(int keyCode);

// What a field takes besides the printable characters 32..126.
enum class FieldCharacters {
    Printable,  // nothing else
    AnyGlyph,   // every character 128..255 too: a file name is judged with what was typed
};
std::string InputLine(const std::string& prompt, const std::string& initial, int column, int row,
                      int width, uint8_t attribute, FieldCharacters accepted = FieldCharacters::Printable);

}  // namespace morvane
