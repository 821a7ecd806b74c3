// F10: operating-system commands and the command interpreter, run while the
// editor waits.
#pragma once

#include <string>

namespace morvane {

// F10: asks for the command line, runs it, and redraws the whole screen.
void DosCommandKey();
void DosCommand();
// 0 when the program ran, otherwise the errno of its failed start.
int RunCommand(const std::string& line);
// The error box's text for a failed start.
std::string StartFailureText(int hostError);

}  // namespace morvane
