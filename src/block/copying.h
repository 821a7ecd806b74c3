// Copying the block to the cursor of the active buffer.
#pragma once

#include "block/blockplace.h"

namespace morvane {

// True when the cursor stands inside a block of the active buffer; the block
// is then unmarked and the refusal shown.
bool CursorInBlock();

// Copies the block's text to the cursor and marks the copy. Every line the
// copy needs is taken before anything changes: without room for all of them
// the error box is shown, nothing changes and the answer is false. Points on
// the cursor's line follow their characters.
bool CopyBlock(FollowedPoints follow, Numbering numbering);

}  // namespace morvane
