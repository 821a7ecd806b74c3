// What the byte editor keeps while it runs.
#pragma once

#include <cstddef>
#include <string>

#include "byteedit/drawpieces.h"

namespace morvane {

enum class ByteMode { Ascii, Hex, Draw };

struct ByteEditState {
    ByteMode Mode = ByteMode::Ascii;   // what digits and arrows do
    std::string Input;                 // the code's digits typed so far
    size_t MaxDigits = 3;              // 3 for a decimal code, 2 for a hexadecimal one
    bool PenDown = true;               // Draw mode's arrows draw as they move
    DrawSet Set = DrawSet::Single;     // what Draw mode draws with
    bool OverwriteForced = false;      // Draw mode switched insert mode off
    int CellColumn = 1;                // the Cell's text column
    int CellX = 1, CellY = 1;          // the Cell's screen column and row
};

// Columns of the status line's fields.
namespace ByteField {
constexpr int Char = 14, Hex = 18, Decimal = 23, Next = 32, Mode = 40, SetBox = 46, SetMark = 47;
}

}  // namespace morvane
