// Copying the block to the cursor of the active buffer.
#pragma once

#include "block/blockplace.h"

namespace morvane {

// A copy or move refused because the cursor stands inside a block of the
// active buffer: the block is then unmarked, the refusal shown, and the
// answer true.
bool RefuseCopyIntoBlock();

// Copies the block's text to the cursor and marks the copy. Every line the
// copy needs is taken before anything changes: without room for all of them
// the error box is shown, nothing changes and the answer is false. Carried
// points (text/marks.h) follow their characters.
bool CopyBlock();

}  // namespace morvane
