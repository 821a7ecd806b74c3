// What the tools remember between openings.
#pragma once

#include <string>

namespace morvane {

struct ToolMemory {
    std::string LastCommand;    // the F10 command line last typed, offered again
    std::string DirectoryMask;  // the browser's mask remembered for its next prompt
    int AsciiChar = 1;          // the ASCII table's page
};

extern ToolMemory tools;

// Forgets every tool's answers, as before start-up.
void ResetToolMemory();

}  // namespace morvane
