/*
 * Turns a code page 437 byte into something a terminal can print, as UTF-8, as a DEC line-drawing
 * character or as plain ASCII. The first two forms go through the character's Unicode code point,
 * the third through a direct ASCII conversion. The conversions keep no state and do not call one
 * another, so choosing a form, and falling back when line drawing has none, is left to the caller.
 */
#include "platform/terminal/glyphs.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/formats/cp437.h"
#include "platform/formats/utf8.h"

namespace morvane {
namespace {

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// Single and double box pieces share the set's one line weight.
constexpr std::pair<char32_t, char> LineDrawingSet[] = {
    {0x2500, 'q'}, {0x2550, 'q'}, {0x2502, 'x'}, {0x2551, 'x'},
    {0x250C, 'l'}, {0x2552, 'l'}, {0x2553, 'l'}, {0x2554, 'l'},
    {0x2510, 'k'}, {0x2555, 'k'}, {0x2556, 'k'}, {0x2557, 'k'},
    {0x2514, 'm'}, {0x2558, 'm'}, {0x2559, 'm'}, {0x255A, 'm'},
    {0x2518, 'j'}, {0x255B, 'j'}, {0x255C, 'j'}, {0x255D, 'j'},
    {0x251C, 't'}, {0x255E, 't'}, {0x255F, 't'}, {0x2560, 't'},
    {0x2524, 'u'}, {0x2561, 'u'}, {0x2562, 'u'}, {0x2563, 'u'},
    {0x252C, 'w'}, {0x2564, 'w'}, {0x2565, 'w'}, {0x2566, 'w'},
    {0x2534, 'v'}, {0x2567, 'v'}, {0x2568, 'v'}, {0x2569, 'v'},
    {0x253C, 'n'}, {0x256A, 'n'}, {0x256B, 'n'}, {0x256C, 'n'},
    {0x2591, 'a'}, {0x2592, 'a'}, {0x2593, 'a'}, {0x2666, '`'},
    {0x00B0, 'f'}, {0x00B1, 'g'}, {0x2264, 'y'}, {0x2265, 'z'},
    {0x03C0, '{'}, {0x00A3, '}'}, {0x00B7, '~'}, {0x2219, '~'},
};

}  // namespace

std::string Utf8Glyph(uint8_t code) {
    char32_t cp = Cp437ToUnicode(code);
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form; they and control characters
    // become one space.
    if (IsControl(cp) || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return " ";
    return EncodeUtf8(cp);
}

char LineDrawingGlyph(uint8_t code) {
    char32_t cp = Cp437ToUnicode(code);
    auto found = std::find_if(std::begin(LineDrawingSet), std::end(LineDrawingSet),
                              [cp](const auto& entry) { return entry.first == cp; });
    // No table entry maps to 0, so it can mean "not found". Code 0xC9 gives U+2554 and so 'l'.
    return found == std::end(LineDrawingSet) ? 0 : found->second;
}

char AsciiGlyph(uint8_t code) {
    char ch = Cp437ToAscii(code);
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; otherwise
    // they fail the second.
    return ch >= 0x20 && ch < 0x7F ? ch : ' ';
}

}  // namespace morvane
