// Where the part of a file that a load left out begins, found by reading the
// file again by the same rules up to the point where the load stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/textfile.h"

namespace morvane {

// The offset behind the first lines lines of the file named, or of the file
// end byte that comes before them; nothing when the file is no longer the
// one identified as loaded.
std::optional<uint64_t> LeftOutOffset(const std::string& name, const FileIdentity& loaded, int32_t lines);

}  // namespace morvane
