// Start-up of the editor and its main loop: key, KeyCode, CommandCode, handler.
#pragma once

#include <string>
#include <vector>

namespace morvane {

struct LineLengthArgument {
    int value;
    bool accepted;
};

// The line length the command line asks for (120 unless there are exactly two arguments).
LineLengthArgument ParseLineLength(const std::vector<std::string>& arguments);

// Start-up up to and including the first load; ends the program on a bad
// line length or when not one line fits in memory.
void StartEditor();
// Reads and dispatches keys until the last file is closed, then leaves.
[[noreturn]] void MainLoop();

}  // namespace morvane
