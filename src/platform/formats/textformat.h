// The on-disk text format, for both line readers and the writer: which byte
// ends a line, which bytes may come with it, which byte ends the file, how a
// line end is written, and how much of a long line is taken. The scans are here too, sixteen bytes at a
// time, as the loading speed rests on them; they are inline for the same reason.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/formats/filesmode.h"

namespace morvane {

constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t LineFeed = 10;
constexpr uint8_t CtrlZ = 26;

// Where a format cuts long lines, at most this many characters of a line are
// taken from the file, in one piece; the rest of the line, up to its line
// end, is skipped.
constexpr size_t LinePiece = 255;

// How many of more further bytes of a line are taken when held already are.
constexpr size_t TakenOfLine(size_t held, size_t more) { return std::min(more, LinePiece - held); }

// What a written line ends with.
struct LineEndBytes {
    uint8_t bytes[2];  // the end byte, then its follower if the format has one
    size_t size;       // 1 or 2
};

// The end a line was read with where a format takes both kinds (unix mode),
// so that it is written back as it was. The DOS format ends every line alike.
enum class LineEnd : uint8_t {
    Lf,    // a line feed alone, and every line of the DOS format
    CrLf,  // a carriage return before the line feed
    Soft,  // none: a line longer than a record goes on in the next record, and is written whole
};

// One line-end style. Every byte that is none of these is text.
struct TextFormat {
    uint8_t lineEnd;                  // ends a line
    std::optional<uint8_t> follower;  // right after the line end, it belongs to the line end
    std::optional<uint8_t> leader;    // right before the line end, it belongs to the line end
    std::optional<uint8_t> fileEnd;   // ends the file, also inside a line: nothing behind it is read
    LineEndBytes written;             // what a written line ends with
    bool wholeLines;                  // no line is cut: one longer than a record goes on behind soft ends

    constexpr bool EndsFile(uint8_t byte) const { return fileEnd == byte; }
    constexpr bool Follows(uint8_t byte) const { return follower == byte; }
    constexpr bool Leads(uint8_t byte) const { return leader == byte; }

    constexpr LineEndBytes Written() const { return written; }
    // How many of more further bytes of a line are taken when held already are.
    constexpr size_t Taken(size_t held, size_t more) const { return wholeLines ? more : TakenOfLine(held, more); }
    // The most characters of one line taken.
    constexpr size_t Piece() const { return wholeLines ? SIZE_MAX : LinePiece; }
    // What a line read with end is written with: as read where the format
    // takes both kinds, else the format's own.
    constexpr LineEndBytes WrittenAs(LineEnd end) const {
        if (!leader) return written;
        return end == LineEnd::CrLf ? LineEndBytes{{*leader, lineEnd}, 2} : LineEndBytes{{lineEnd, 0}, 1};
    }
    // The end its own written one stands for.
    constexpr LineEnd OwnEnd() const { return leader && written.size == 2 ? LineEnd::CrLf : LineEnd::Lf; }
    // The end of a line whose text, size bytes ending in last, a line end follows.
    constexpr LineEnd EndAfter(size_t size, uint8_t last) const {
        return size > 0 && Leads(last) ? LineEnd::CrLf : LineEnd::Lf;
    }

    // The text of a line of size bytes whose last byte is last, once its line
    // end has been found: without a leader standing before that line end.
    constexpr size_t TextBeforeLeader(size_t size, uint8_t last) const {
        return size > 0 && Leads(last) ? size - 1 : size;
    }

    // How many of count bytes come before the first line end or file end
    // (count when none does).
    size_t TextBeforeStop(const uint8_t* from, size_t count) const;
    // How many of count bytes come before a file end (count when none does).
    size_t TextBeforeFileEnd(const uint8_t* from, size_t count) const {
        const void* hit = fileEnd ? std::memchr(from, *fileEnd, count) : nullptr;
        return hit ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - from) : count;
    }
    // The line ends among count bytes.
    size_t CountLineEnds(const uint8_t* from, size_t count) const;
};

// Lines end at CR, and one LF right behind a CR belongs to its line end; an
// LF anywhere else is text. Ctrl-Z ends the file.
inline constexpr TextFormat DosText{CarriageReturn, LineFeed, std::nullopt, CtrlZ, {{CarriageReturn, LineFeed}, 2}, false};

// Lines end at LF, and one CR right before an LF belongs to its line end; a
// CR anywhere else is text, and so is Ctrl-Z. Both are read alike and differ
// in what they write: the style of the file's first line end.
inline constexpr TextFormat UnixLfText{LineFeed, std::nullopt, CarriageReturn, std::nullopt, {{LineFeed, 0}, 1}, true};
inline constexpr TextFormat UnixCrLfText{LineFeed, std::nullopt, CarriageReturn, std::nullopt,
                                         {{CarriageReturn, LineFeed}, 2}, true};

// The format files are read in, and new files written in, in the run's mode.
inline const TextFormat& HostTextFormat() { return UnixNames() ? UnixLfText : DosText; }

// Whether the run's files keep long lines whole, so that an edit that
// lengthens a line past a record goes on behind a soft end rather than a line end.
inline bool LongLinesWhole() { return HostTextFormat().wholeLines; }

// The format a file read in reading turns out to have, once its first line
// end is known: in unix mode CR-LF when a CR led it, else LF.
inline const TextFormat& FormatOfFirstLineEnd(const TextFormat& reading, bool led) {
    if (!reading.leader) return reading;
    return led ? UnixCrLfText : UnixLfText;
}

// How a held PC byte stands in the file.
enum class TextEncoding {
    Bytes,  // as itself
    Utf8,   // a code above 127 as the UTF-8 of the character the screen draws for it
};

namespace textscan {

using Block = uint8_t __attribute__((vector_size(16)));

// The position of the first marked byte in eight bytes read as one word.
inline size_t FirstMarked(uint64_t word) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<size_t>(std::countr_zero(word)) / 8;
    else
        return static_cast<size_t>(std::countl_zero(word)) / 8;
}

}  // namespace textscan

inline size_t TextFormat::TextBeforeStop(const uint8_t* from, size_t count) const {
    using textscan::Block;
    const uint8_t end = lineEnd;
    const uint8_t stop = fileEnd.value_or(lineEnd);  // without a file end, line ends only
    size_t done = 0;
    for (; count - done >= sizeof(Block); done += sizeof(Block)) {
        Block bytes;
        std::memcpy(&bytes, from + done, sizeof bytes);
        auto hits = (bytes == end) | (bytes == stop);
        uint64_t halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        if (halves[0] != 0) return done + textscan::FirstMarked(halves[0]);
        if (halves[1] != 0) return done + 8 + textscan::FirstMarked(halves[1]);
    }
    while (done < count && from[done] != end && from[done] != stop) ++done;
    return done;
}

inline size_t TextFormat::CountLineEnds(const uint8_t* from, size_t count) const {
    using textscan::Block;
    const uint8_t end = lineEnd;
    size_t total = 0, done = 0;
    while (count - done >= sizeof(Block)) {
        Block sums = {};
        // a lane holds at most 255 hits before it is added up
        for (int round = 0; round < 255 && count - done >= sizeof(Block); ++round, done += sizeof(Block)) {
            Block bytes;
            std::memcpy(&bytes, from + done, sizeof bytes);
            sums -= reinterpret_cast<Block>(bytes == end);
        }
        for (size_t lane = 0; lane < sizeof(Block); ++lane) total += sums[lane];
    }
    for (; done < count; ++done) total += from[done] == end;
    return total;
}

}  // namespace morvane
