// Shifting the block's lines one column left or right.
#pragma once

#include "block/blockplace.h"

namespace morvane {

enum class ShiftDirection { Left, Right };

// One column, in the buffer at place; lines that are empty or full stay.
void ShiftBlock(BlockPlace place, ShiftDirection direction);

}  // namespace morvane
