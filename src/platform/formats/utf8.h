// UTF-8 sequences, one character at a time: written for the screen and text
// files, read from the keyboard and text files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvane {

// The UTF-8 of a code point.
std::string EncodeUtf8(char32_t codePoint);

// One sequence at the front of size bytes; overlong forms and surrogates are invalid.
struct Utf8Sequence {
    enum Status { Incomplete, Invalid, Complete } status;  // Incomplete: the bytes end inside it
    size_t length = 0;        // its bytes, when complete
    char32_t codePoint = 0;  // its character, when complete
};
Utf8Sequence DecodeUtf8Sequence(const uint8_t* bytes, size_t size);

}  // namespace morvane
