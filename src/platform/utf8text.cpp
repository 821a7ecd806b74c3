/*
 * Converts between the PC codes from 128 up and their UTF-8 forms through tables built on first
 * use. JudgeUtf8 accepts a buffer only if all of it is ASCII or maps to such codes; DecodeUtf8
 * writes the codes and keeps bytes that do not map. Both report the length of a sequence cut off
 * by the buffer's end, which is neither judged nor written.
 */
#include "platform/utf8text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/cp437.h"

namespace morvane {

namespace {

constexpr int FirstHighCode = 128;
constexpr size_t HighCodes = 128;

// Covers two and three byte forms only: U+00E9 gives C3 A9. A point below 0x80 would come out
// overlong.
Utf8Bytes Encode(char32_t point) {
    if (point < 0x800)
        return {{static_cast<uint8_t>(0xC0 | (point >> 6)), static_cast<uint8_t>(0x80 | (point & 0x3F)), 0}, 2};
    return {{static_cast<uint8_t>(0xE0 | (point >> 12)), static_cast<uint8_t>(0x80 | ((point >> 6) & 0x3F)),
             static_cast<uint8_t>(0x80 | (point & 0x3F))},
            3};
}

struct Tables {
    std::array<Utf8Bytes, HighCodes> encoded;
    std::array<std::pair<char32_t, uint8_t>, HighCodes> byPoint;  // sorted
};

const Tables& Table() {
    static const Tables tables = [] {
        Tables t{};
        for (size_t k = 0; k < HighCodes; ++k) {
            uint8_t code = static_cast<uint8_t>(FirstHighCode + k);
            t.encoded[k] = Encode(Cp437ToUnicode(code));
            t.byPoint[k] = {Cp437ToUnicode(code), code};
        }
        // CodeOf searches by halving, so the pairs must be in order of their points.
        std::sort(t.byPoint.begin(), t.byPoint.end());
        return t;
    }();
    return tables;
}

size_t SequenceLength(uint8_t lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 0;  // a continuation byte cannot begin a sequence
}

// The PC code of the complete sequence of length bytes at from, if it is
// exactly the UTF-8 of one; 0 when it is not.
uint8_t CodeOf(const uint8_t* from, size_t length) {
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t point = from[0] & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) point = (point << 6) | (from[k] & 0x3F);
    const auto& byPoint = Table().byPoint;
    auto it = std::lower_bound(byPoint.begin(), byPoint.end(), std::pair<char32_t, uint8_t>{point, 0});
    if (it == byPoint.end() || it->first != point) return 0;
    const Utf8Bytes& exact = Utf8OfPcCode(it->second);
    // The masks above also let 0xC3 0x29 through as U+00E9, so only a byte-for-byte match with the
    // table's own encoding counts; this refuses overlong forms too.
    return exact.size == length && std::memcmp(exact.bytes, from, length) == 0 ? it->second : 0;
}

// A sequence that starts at the end of size bytes and is not finished there.
bool Unfinished(const uint8_t* from, size_t at, size_t size) {
    size_t length = SequenceLength(from[at]);
    if (length == 0 || at + length <= size) return false;
    // A wrong byte among those present means the sequence is broken, not merely cut off, and more
    // input could not complete it.
    for (size_t k = at + 1; k < size; ++k)
        if ((from[k] & 0xC0) != 0x80) return false;
    return true;
}

}  // namespace

// The code must be 128 or more, as the index is not checked.
const Utf8Bytes& Utf8OfPcCode(uint8_t code) { return Table().encoded[static_cast<size_t>(code - FirstHighCode)]; }

bool IsAscii(const uint8_t* from, size_t size) {
    constexpr uint64_t HighBits = 0x8080808080808080ull;
    uint64_t any = 0;
    size_t done = 0;
    for (; size - done >= 4 * sizeof(uint64_t); done += 4 * sizeof(uint64_t)) {
        uint64_t words[4];
        std::memcpy(words, from + done, sizeof words);
        any |= words[0] | words[1] | words[2] | words[3];
    }
    // Each leftover byte lands in the lowest byte of any, where HighBits tests its top bit as
    // well.
    for (; done < size; ++done) any |= from[done];
    return (any & HighBits) == 0;
}

Utf8Judgement JudgeUtf8(const uint8_t* from, size_t size) {
    for (size_t at = 0; at < size;) {
        if (from[at] < 0x80) {
            ++at;
            continue;
        }
        if (Unfinished(from, at, size)) return {Utf8Scan::Mappable, size - at};
        size_t length = SequenceLength(from[at]);
        if (length == 0 || at + length > size || CodeOf(from + at, length) == 0) return {Utf8Scan::Unmappable, 0};
        at += length;
    }
    return {Utf8Scan::Mappable, 0};
}

// Each step writes one byte and consumes at least one, so into never needs more than size bytes.
Utf8Decoded DecodeUtf8(const uint8_t* from, size_t size, uint8_t* into) {
    size_t written = 0;
    for (size_t at = 0; at < size;) {
        if (from[at] >= 0x80 && Unfinished(from, at, size)) return {written, size - at};
        size_t length = SequenceLength(from[at]);
        uint8_t code = from[at] >= 0x80 && length > 0 && at + length <= size ? CodeOf(from + at, length) : 0;
        if (code != 0) {
            into[written++] = code;
            at += length;
        } else {
            // Only one byte is passed over, so a valid sequence right after a stray byte is still
            // found.
            into[written++] = from[at++];
        }
    }
    return {written, 0};
}

}  // namespace morvane
