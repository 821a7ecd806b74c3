// Typing a character and the insert/overwrite toggle, at the active buffer's
// cursor. A typed character marks the buffer Changed; the block marks follow
// the characters they stand on.
#pragma once

#include <cstdint>

namespace morvane {

// Inserts or overwrites ch at the cursor; a full line takes nothing.
void TypeChar(uint8_t ch);
void ToggleInsert();
// Pads the current line with blanks to at least CursorColumn() - a characters.
void PadLine(int a);

}  // namespace morvane
