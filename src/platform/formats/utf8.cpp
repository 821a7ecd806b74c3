/*
 * Converts between code points and UTF-8 by moving six bits per continuation byte. Encoding does
 * not check its input, so surrogates and values above 0x10FFFF must be kept out by the caller,
 * while decoding rejects both.
 */
#include "platform/formats/utf8.h"

namespace morvane {

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example 0x2588 becomes E2 96 88.
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

Utf8Sequence DecodeUtf8Sequence(const uint8_t* bytes, size_t size) {
    // The lead byte is read before size is looked at, so size must be at least 1.
    uint8_t lead = bytes[0];
    size_t need = 0;
    char32_t cp = 0;
    // These limits hold for the second byte only. E0 and F0 raise the lower one to refuse overlong
    // forms, ED lowers the upper one to refuse surrogates, and F4 to stay within 0x10FFFF.
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {Utf8Sequence::Invalid};
    }
    for (size_t i = 1; i <= need; ++i) {
        if (i >= size) return {Utf8Sequence::Incomplete};
        uint8_t c = bytes[i];
        if (c < low || c > high) return {Utf8Sequence::Invalid};
        low = 0x80;
        high = 0xBF;
        cp = cp << 6 | (c & 0x3F);
    }
    return {Utf8Sequence::Complete, need + 1, cp};
}

}  // namespace morvane
