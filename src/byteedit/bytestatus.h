// The byte editor's status line on the MessageLine.
#pragma once

#include "byteedit/bytestate.h"

namespace morvane {

// The status line, the Cell highlighted, and the cursor after the typed digits.
void ShowByteStatus(const ByteEditState& state);
// The typed digits in the Next= field, with the cursor after them.
void ShowInput(const ByteEditState& state);

}  // namespace morvane
