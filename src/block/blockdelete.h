// Removing a block's text from the buffer that holds it.
#pragma once

#include "block/blockplace.h"

namespace morvane {

// Deletes the text the marks designate in the buffer at place (switching to
// it and back when it is the other one). The marks are taken as given; the
// editor's own marks must not lie in the text removed. Carried points
// (core/marks.h) outside the block follow their characters.
void DeleteBlock(BlockPlace place, const BlockMarks& marks);

}  // namespace morvane
