// Text pasted from the terminal, put in at the active buffer's cursor as it
// came: no auto-indent, tabs and control characters kept as characters.
#pragma once

#include "platform/platform.h"

namespace morvane {

// The lines go in at the cursor, each line end starting a new line without
// indentation, and the cursor ends behind the text. In insert mode the rest of
// the cursor's line follows the text; in overwrite mode the characters take
// the place of those under them. What passes LineLength goes on a new line
// after its line. Without room for a line the memory-full box stops the
// paste, and what went in stays.
void PasteText(const PastedLines& lines);

}  // namespace morvane
