// The byte editor: enters any character by its decimal or hexadecimal code,
// and draws lines and boxes with the line-drawing characters.
#pragma once

namespace morvane {

// Ctrl+F7: modal until Esc or Ctrl+F7; the user's insert mode comes back.
void ByteEditor();

}  // namespace morvane
