// The first file read while the title shows: its chain is built in the work
// space's fresh memory in the background, and the first load takes it when
// it finds the same file and the same free memory; else it reads as always.
#pragma once

#include <optional>
#include <string>

#include "core/editor.h"
#include "files/linereading.h"

namespace morvane {

void StartReadAhead(const std::string& dosName);

struct ChainTaken {
    LineRecord* first;
    ReadOutcome outcome;
};
// Waits for the reading ahead and ends it; the chain when it was read from
// the file now open with this stamp into the memory the load would fill.
std::optional<ChainTaken> TakeReadAhead(const std::optional<FileStamp>& opened);

}  // namespace morvane
