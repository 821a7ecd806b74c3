// Running another program in the foreground: what to run, and how its start went.
#pragma once

#include <string>
#include <vector>

namespace morvane {

// How the program's name is found: as the file it names, or, for a name
// without "/", along PATH as a shell finds it.
enum class ProgramLookup { Exact, SearchPath };

struct ProgramCall {
    std::string program;                 // a host path, or a name to look up along PATH
    std::vector<std::string> arguments;  // the parameters, after the program's own name
    ProgramLookup lookup = ProgramLookup::Exact;  // whether PATH is searched for program
    bool operator==(const ProgramCall&) const = default;
};

// Starts the program, lets the terminal's signals reach it instead of the
// editor while it runs, and waits until it has ended; the terminal's
// foreground is then the editor's again, whoever took it. 0 when it ran (its
// own exit status is not looked at), otherwise the errno of the failed start.
int SpawnAndWait(const ProgramCall& call);

// The DOS code of a failed start: 2 no such file, 3 a path component that is
// not a directory, 5 no permission, 8 no memory or arguments too long,
// 11 not an executable format; 0 for a cause that has no code.
int StartFailureCode(int hostError);

}  // namespace morvane
