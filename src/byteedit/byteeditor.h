// The byte editor: enters any character by its decimal or hexadecimal code,
// and draws lines and boxes with the line-drawing characters.
#pragma once

namespace morvane {

// The byte editor reaches two utilities above it, the ASCII table and the
// calculator; the top layer wires them in at start-up.
struct ByteEditUtilities {
    void (*AsciiTable)() = nullptr;  // the table at its configured place
    void (*Calculator)() = nullptr;  // the calculator at its configured place
};
extern ByteEditUtilities ByteEditTools;

// Ctrl+F7: modal until Esc or Ctrl+F7; the user's insert mode comes back.
void ByteEditor();

}  // namespace morvane
