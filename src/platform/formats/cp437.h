// The PC character set: code page 437 glyphs for all 256 codes.
#pragma once

#include <cstdint>
#include <optional>

namespace morvane {

// Unicode code point shown for a code: 0 as a blank, 1..31 and 127 as their
// pictures, the shade, box and block characters as themselves.
char32_t Cp437ToUnicode(uint8_t code);
// The code whose glyph is this code point, if any (typed or pasted text).
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);
// A plain ASCII stand-in for terminals without UTF-8 (never a control character).
char Cp437ToAscii(uint8_t code);

}  // namespace morvane
