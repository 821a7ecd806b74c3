// The calculator's numbers as the texts it shows and reads back.
#pragma once

#include <cstddef>
#include <string>

namespace morvane {

constexpr size_t CalcDisplayWidth = 11;  // characters the display shows

// A decimal text after leading blanks: an optional "-", digits with at most
// one point. Anything else, the empty text included, is worth 0.
double DecimalValue(const std::string& text);
// Characters after the first point; 0 without one.
int DecimalsOf(const std::string& text);
// Hexadecimal digits after leading blanks; an empty or invalid text is worth 0.
double HexValue(const std::string& text);

// value rounded to decimals places, with its sign; never "-0".
std::string FixedText(double value, int decimals);
// The integer part of |value| in upper-case hexadecimal, without leading zeros.
std::string HexText(double value);

}  // namespace morvane
