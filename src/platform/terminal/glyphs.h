// The bytes that show a code page 437 character on a terminal. None of them is
// ever a control character, whatever the code.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// UTF-8 for the horizontal ellipsis, which no code stands for.
inline const std::string EllipsisGlyph = "\xE2\x80\xA6";
// UTF-8 for the code's glyph.
std::string Utf8Glyph(uint8_t code);
// The character of the DEC line-drawing set that stands for the code's glyph,
// or 0 when the set has none.
char LineDrawingGlyph(uint8_t code);
// A printable ASCII stand-in.
char AsciiGlyph(uint8_t code);

}  // namespace morvane
