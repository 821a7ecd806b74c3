/*
 * Translates between PC codes above 127 and their UTF-8, using a table for writing and a reverse
 * lookup for reading. JudgeUtf8 and DecodeUtf8 share CodeOf, so they agree on which sequences
 * count as a code. Both stop at a sequence cut off by the end of the piece and report its bytes,
 * which have to be offered again in front of the next piece.
 */
#include "platform/formats/utf8text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "platform/formats/cp437.h"
#include "platform/formats/utf8.h"

namespace morvane {

namespace {

constexpr int FirstHighCode = 128;
constexpr size_t HighCodes = 128;

const std::array<Utf8Bytes, HighCodes>& EncodedCodes() {
    // Built on the first call and shared from then on; initialization of a local static is
    // thread-safe.
    static const std::array<Utf8Bytes, HighCodes> encoded = [] {
        std::array<Utf8Bytes, HighCodes> table{};
        for (size_t k = 0; k < HighCodes; ++k) {
            std::string utf8 = EncodeUtf8(Cp437ToUnicode(static_cast<uint8_t>(FirstHighCode + k)));
            std::copy(utf8.begin(), utf8.end(), table[k].bytes);
            table[k].size = utf8.size();
        }
        return table;
    }();
    return encoded;
}

// The PC code from 128 to 255 whose character the sequence is; 0 for any
// other character, so that each such code stands for one character only.
uint8_t CodeOf(const Utf8Sequence& sequence) {
    std::optional<uint8_t> code = UnicodeToCp437(sequence.codePoint);
    // The lookup must lead back to the same character, otherwise reading and writing the file
    // again would change its bytes.
    if (!code || *code < FirstHighCode || Cp437ToUnicode(*code) != sequence.codePoint) return 0;
    return *code;
}

}  // namespace

// A code below 128 would make the difference negative and the index huge.
const Utf8Bytes& Utf8OfPcCode(uint8_t code) { return EncodedCodes()[static_cast<size_t>(code - FirstHighCode)]; }

bool IsAscii(const uint8_t* from, size_t size) {
    constexpr uint64_t HighBits = 0x8080808080808080ull;
    // Bytes are gathered with OR and tested once at the end. Those of the tail land in the lowest
    // byte, whose top bit the mask covers too.
    uint64_t any = 0;
    size_t done = 0;
    for (; size - done >= 4 * sizeof(uint64_t); done += 4 * sizeof(uint64_t)) {
        uint64_t words[4];
        std::memcpy(words, from + done, sizeof words);
        any |= words[0] | words[1] | words[2] | words[3];
    }
    for (; done < size; ++done) any |= from[done];
    return (any & HighBits) == 0;
}

Utf8Judgement JudgeUtf8(const uint8_t* from, size_t size) {
    for (size_t at = 0; at < size;) {
        if (from[at] < 0x80) {
            ++at;
            continue;
        }
        Utf8Sequence sequence = DecodeUtf8Sequence(from + at, size - at);
        if (sequence.status == Utf8Sequence::Incomplete) return {Utf8Scan::Mappable, size - at};
        if (sequence.status == Utf8Sequence::Invalid || CodeOf(sequence) == 0) return {Utf8Scan::Unmappable, 0};
        at += sequence.length;
    }
    return {Utf8Scan::Mappable, 0};
}

Utf8Decoded DecodeUtf8(const uint8_t* from, size_t size, uint8_t* into) {
    size_t written = 0;
    for (size_t at = 0; at < size;) {
        // ASCII is marked Invalid just to send it to the copying branch below.
        Utf8Sequence sequence = from[at] < 0x80 ? Utf8Sequence{Utf8Sequence::Invalid}
                                                : DecodeUtf8Sequence(from + at, size - at);
        if (sequence.status == Utf8Sequence::Incomplete) return {written, size - at};
        uint8_t code = sequence.status == Utf8Sequence::Complete ? CodeOf(sequence) : 0;
        if (code != 0) {
            into[written++] = code;
            at += sequence.length;
        } else {
            // Only one byte is copied before decoding is tried again, so E2 82 AC, a character
            // without a PC code, passes through as three bytes. Each round writes one byte and
            // consumes at least one, so the output never outgrows size.
            into[written++] = from[at++];
        }
    }
    return {written, 0};
}

}  // namespace morvane
