// Reading the lines of an open text file into a chain of line records behind
// its first record, which the caller has taken and which receives the first
// line. Both readers give the same chain, numbering, truncation and stopping
// point for the same file and the same free memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/editor.h"
#include "platform/host/textfile.h"

namespace morvane {

struct ReadOutcome {
    LineRecord* last;  // the last record of the chain: the first when no further line was read
    bool truncated = false;  // a line was longer than LineLength and was cut
    bool failed = false;     // a read failed; the lines before it stay
    bool stoppedShort = false;  // memory ran out before the file's end: the chain holds part of it
    bool cutAtFileEnd = false;  // a file end byte stopped the reading with bytes behind it: part of the file
    const TextFormat* format = nullptr;  // the file's line-end style, as its first line end tells
};

// One line after another through the file's buffer, asking for memory before each.
ReadOutcome ReadLinesInOrder(TextFile& file, LineRecord* first);

struct Parallelism {
    int parts;      // threads that count and fill at once
    size_t window;  // bytes of the file held at a time, shared among the parts
};
constexpr Parallelism LoadParallelism{8, size_t{4} << 20};

// How many parts suit a file of size bytes.
Parallelism ParallelismFor(uint64_t size, Parallelism how);

// Counts the line ends of each window of the file in parallel, so that every
// line's record is known, and fills the records in parallel, record i at
// first plus i footprints, for at most room records. The memory is written,
// not taken; the result tells how many records the chain holds.
struct FreshChain {
    ReadOutcome outcome;
    size_t records;
};
FreshChain ReadLinesIntoFresh(const TextFile& file, LineRecord* first, size_t room, Parallelism how);

// The same as a chain taken from the work space: it needs a regular file and
// all free memory in one piece right behind first; nothing is read and
// nothing returned when that is not so.
std::optional<ReadOutcome> ReadLinesInParallel(TextFile& file, LineRecord* first, Parallelism how);

}  // namespace morvane
