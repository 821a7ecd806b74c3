// F9 S and F9 E: marking the block's ends at the cursor of the active buffer.
#pragma once

namespace morvane {

// The start on the character under the cursor.
void MarkStart();
// The end on the character left of the cursor.
void MarkEnd();

}  // namespace morvane
