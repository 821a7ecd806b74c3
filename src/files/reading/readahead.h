// The first file read while the title shows: its chain is built in the work
// space's fresh memory in the background, and the first load takes it when
// it finds the same file and the same free memory; else it reads as always.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/editor.h"
#include "files/reading/parallel.h"

namespace morvane {

// Written by the background work, read only after it has been waited for.
struct ChainReadAhead {
    std::optional<FileStamp> stamp;  // of the file read; nothing when none was
    LineRecord* first = nullptr;     // the chain's first record, in the fresh memory
    FreshChain chain{};              // what was read into it
};

// The reading ahead begun for the named file; its handle for TakeReadAhead.
std::shared_ptr<ChainReadAhead> StartReadAhead(const std::string& fileName);

struct ChainTaken {
    LineRecord* first;
    ReadOutcome outcome;
};
// Waits for the reading ahead and ends it, emptying ahead; the chain when it
// was read from the file now open with this stamp into the memory the load would fill.
std::optional<ChainTaken> TakeReadAhead(std::shared_ptr<ChainReadAhead>& ahead, const std::optional<FileStamp>& opened);

}  // namespace morvane
