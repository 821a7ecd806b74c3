// Removing a block's text from the buffer that holds it.
#pragma once

#include "block/blockplace.h"

namespace morvane {

// Deletes the text the marks designate in the buffer at place, either file.
// The marks are taken as given; the editor's own marks must not lie in the
// text removed. Carried points (text/marks.h) outside the block follow their
// characters.
void DeleteBlock(BlockPlace place, const BlockMarks& marks);

}  // namespace morvane
