// The PC keyboard's scan codes: the one table of them. Every other name for a
// key without a character is derived from it.
#pragma once

#include <cstdint>

namespace morvane {

// Modifier bits, as the Linux console's shift-state query reports them.
namespace Mod {
constexpr int Shift = 1, Ctrl = 4, Alt = 8;
}

// Keys without a character, in the order of the scan code table.
enum class KeyId : uint8_t {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Home, Up, PgUp, Left, Center, Right, End, Down, PgDn, Ins, Del,
};

struct ScanCodes {
    uint8_t plain, shift, ctrl, alt;
};

// PC enhanced keyboard scan codes, indexed by KeyId.
inline constexpr ScanCodes ScanTable[] = {
    {59, 84, 94, 104},   {60, 85, 95, 105},   {61, 86, 96, 106},   {62, 87, 97, 107},
    {63, 88, 98, 108},   {64, 89, 99, 109},   {65, 90, 100, 110},  {66, 91, 101, 111},
    {67, 92, 102, 112},  {68, 93, 103, 113},  {133, 135, 137, 139}, {134, 136, 138, 140},
    {71, 71, 119, 151},  {72, 72, 141, 152},  {73, 73, 132, 153},  {75, 75, 115, 155},
    {76, 76, 143, 76},   {77, 77, 116, 157},  {79, 79, 117, 159},  {80, 80, 145, 160},
    {81, 81, 118, 161},  {82, 82, 146, 162},  {83, 83, 147, 163},
};
static_assert(sizeof ScanTable / sizeof ScanTable[0] == static_cast<int>(KeyId::Del) + 1);

constexpr const ScanCodes& CodesOf(KeyId key) { return ScanTable[static_cast<int>(key)]; }

// The scan code of a key held with these modifiers (Alt before Ctrl before Shift).
constexpr uint8_t ScanCode(KeyId key, int mods = 0) {
    const ScanCodes& c = CodesOf(key);
    if (mods & Mod::Alt) return c.alt;
    if (mods & Mod::Ctrl) return c.ctrl;
    return (mods & Mod::Shift) ? c.shift : c.plain;
}

constexpr KeyId FunctionKeyId(int number) {
    return static_cast<KeyId>(static_cast<int>(KeyId::F1) + number - 1);
}

// The scan codes the editor names.
namespace Scan {
constexpr uint8_t F1 = ScanCode(KeyId::F1), ShiftF1 = ScanCode(KeyId::F1, Mod::Shift),
                  CtrlF1 = ScanCode(KeyId::F1, Mod::Ctrl), AltF1 = ScanCode(KeyId::F1, Mod::Alt);
constexpr uint8_t Home = ScanCode(KeyId::Home), Up = ScanCode(KeyId::Up), PgUp = ScanCode(KeyId::PgUp),
                  Left = ScanCode(KeyId::Left), Right = ScanCode(KeyId::Right), End = ScanCode(KeyId::End),
                  Down = ScanCode(KeyId::Down), PgDn = ScanCode(KeyId::PgDn), Ins = ScanCode(KeyId::Ins),
                  Del = ScanCode(KeyId::Del);
constexpr uint8_t CtrlLeft = ScanCode(KeyId::Left, Mod::Ctrl), CtrlRight = ScanCode(KeyId::Right, Mod::Ctrl),
                  CtrlEnd = ScanCode(KeyId::End, Mod::Ctrl), CtrlPgDn = ScanCode(KeyId::PgDn, Mod::Ctrl),
                  CtrlHome = ScanCode(KeyId::Home, Mod::Ctrl), CtrlPgUp = ScanCode(KeyId::PgUp, Mod::Ctrl);
// Keys whose character code is 0 only in these combinations: Shift+Tab, and Ctrl+2 giving NUL.
constexpr uint8_t ShiftTab = 15, Nul = 3;
constexpr uint8_t AltBackspace = 14;
}  // namespace Scan

}  // namespace morvane
