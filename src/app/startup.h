// Start-up of the editor and its main loop: key, KeyCode, CommandCode, handler.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The command line as the editor reads it: a first "+N" asks for line N of
// the file, and "--" ends the options; what follows are the file and the
// line length, read as if nothing had come before them.
struct CommandLine {
    std::optional<long> startLine;
    std::vector<std::string> operands;
};

CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

struct LineLengthArgument {
    int value;
    bool accepted;
};

// The line length the operands ask for (120 unless there are exactly two of them).
LineLengthArgument ParseLineLength(const std::vector<std::string>& operands);

// Start-up up to and including the first load; ends the program on a bad
// line length or when not one line fits in memory.
void StartEditor();
// Reads and dispatches keys until the last file is closed, then leaves.
[[noreturn]] void MainLoop();

}  // namespace morvane
