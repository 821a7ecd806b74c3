// Reading an open text file into a chain of line records. Every reader here
// fills the chain behind a first record, which receives the first line, and
// gives the same chain, numbering, truncation and stopping point for the same
// file and the same free memory:
//   inorder.h       one line after another through the file's buffer;
//   parallel.h      windows of the file counted and filled by several threads;
//   readahead.h     the parallel reader in the background, before the first load;
//   utf8decision.h  whether the text is UTF-8, and then the in-order reader again, decoding.
// ReadText picks among them; the loads call nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/host/textfile.h"
#include "text/records.h"

namespace morvane {

struct ReadOutcome {
    LineRecord* last;  // the last record of the chain: the first when no further line was read
    bool truncated = false;  // a line was longer than LineLength and was cut
    bool failed = false;     // a read failed; the lines before it stay
    bool stoppedShort = false;  // memory ran out before the file's end: the chain holds part of it
    bool cutAtFileEnd = false;  // a file end byte stopped the reading with bytes behind it: part of the file
    const TextFormat* format = nullptr;  // the file's line-end style, as its first line end tells
};

struct Parallelism {
    int parts;      // threads that count and fill at once
    size_t window;  // bytes of the file held at a time, shared among the parts
};
constexpr Parallelism LoadParallelism{8, size_t{4} << 20};

// How many parts suit a file of size bytes.
Parallelism ParallelismFor(uint64_t size, Parallelism how);

struct ChainReadAhead;

// A file's whole text as a load holds it.
struct TextRead {
    bool opened;           // the file could be opened for reading: else the text is one empty line
    LineRecord* first;     // the chain's first record
    ReadOutcome outcome;   // how the reading went
    TextEncoding encoding;  // how codes above 127 stand in the file
    bool finalLineEnd;     // the last line is to be written with a line end
    FileIdentity identity;  // the file read, as it was then; empty when it could not be opened
};

// Opens the bound file, reads it and closes it, leaving the close's result
// pending. The chain read ahead is taken (and ahead emptied) when it is of
// this file.
TextRead ReadText(TextFile& file, std::shared_ptr<ChainReadAhead>& ahead);

}  // namespace morvane
