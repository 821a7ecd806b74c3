// UTF-8 in text files: a PC code from 128 to 255 stands as the UTF-8 of the
// character the screen draws for it, and only such sequences are read back,
// so that a file of them and ASCII round-trips byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morvane {

struct Utf8Bytes {
    uint8_t bytes[3];  // the sequence, lead byte first
    size_t size;       // 2 or 3
};

// The UTF-8 a code from 128 to 255 is written as.
const Utf8Bytes& Utf8OfPcCode(uint8_t code);

// No byte among size is above 127.
bool IsAscii(const uint8_t* from, size_t size);

// Where a scan of UTF-8 through successive pieces stands.
enum class Utf8Scan {
    Mappable,    // so far every character is ASCII or a PC code's
    Unmappable,  // a byte or character that is neither
};

// The bytes at the end of the size that begin a sequence the piece does not
// finish (0 to 2); what comes before them is judged.
struct Utf8Judgement {
    Utf8Scan scan;
    size_t unfinished;
};
Utf8Judgement JudgeUtf8(const uint8_t* from, size_t size);

// Decodes the sequences that the bytes finish into PC codes at into (which
// holds size bytes at least); ASCII and bytes of no sequence are copied. The
// codes written, and the bytes left unfinished at the end (0 to 2).
struct Utf8Decoded {
    size_t written;
    size_t unfinished;
};
Utf8Decoded DecodeUtf8(const uint8_t* from, size_t size, uint8_t* into);

}  // namespace morvane
