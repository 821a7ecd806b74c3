// What an F10 command line runs: the command interpreter, or a program named
// directly by its DOS name.
#pragma once

#include <string>

#include "platform/host/programs.h"

namespace morvane {

// COMSPEC when set (an empty value cannot be started), else $SHELL, else /bin/sh.
std::string CommandInterpreter();

struct CommandChoice {
    ProgramCall call;   // what to run
    int failure = 0;    // the errno of a program name that cannot be resolved; then nothing runs
};

// An empty line is the interactive interpreter; "%rest" is the interpreter
// with -c rest; otherwise the text before the first blank names the program
// and the rest, split at blanks, are its parameters. A DOS name is run as the
// file it names; in unix mode a name without "/" is looked up along PATH.
CommandChoice ChooseProgram(const std::string& line);

}  // namespace morvane
