// Where the one block lies, and the small pieces the block operations share.
#pragma once

#include <string>

#include "core/editor.h"

namespace morvane {

// The buffer that holds a valid block: both ends marked in the same buffer
// (by identity, never by name), that buffer open, and the start not after the end.
enum class BlockPlace { None, Active, Other };
BlockPlace WhereBlockIs();
// A valid block that is shown in one of the buffers.
bool BlockMarkedAnywhere();

// Characters from..to (1-based, inclusive) of a line, as far as its text reaches.
std::string Chars(const LineRecord* line, int from, int to);

}  // namespace morvane
