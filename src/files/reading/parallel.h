// The parallel reader: counts the line ends of each window of the file in
// parallel, so that every line's record is known, and fills the records in
// parallel, record i at first plus i footprints. It needs a file read by
// position (a regular file, not decoded).
#pragma once

#include <cstddef>
#include <optional>

#include "files/reading/textreader.h"

namespace morvane {

// For at most room records of memory that is written, not taken; the result
// tells how many records the chain holds.
struct FreshChain {
    ReadOutcome outcome;  // how the reading went
    size_t records;       // records written, the first included
};
FreshChain ReadLinesIntoFresh(const TextFile& file, LineRecord* first, size_t room, Parallelism how);

// The same as a chain taken from the work space: it needs a regular file and
// all free memory in one piece right behind first; nothing is read and
// nothing returned when that is not so.
std::optional<ReadOutcome> ReadLinesInParallel(TextFile& file, LineRecord* first, Parallelism how);

}  // namespace morvane
