#include "tools/commandline.h"

#include <cerrno>
#include <vector>

#include "platform/formats/dospath.h"
#include "platform/formats/filesmode.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    // Runs of blanks count as one separator and no empty words arise: "a  b " gives "a" and "b".
    while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
        size_t stop = text.find(' ', start);
        if (stop == std::string::npos) stop = text.size();
        words.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return words;
}

CommandChoice DirectProgram(const std::string& programName, std::vector<std::string> parameters) {
    if (programName.empty()) return CommandChoice{{}, ENOENT};
    HostPath host = ResolveDosPath(programName);
    if (host.code != IOResult::Ok) return CommandChoice{{}, ENOTDIR};
    ProgramLookup lookup = UnixNames() ? ProgramLookup::SearchPath : ProgramLookup::Exact;
    return CommandChoice{ProgramCall{host.path, std::move(parameters), lookup}, 0};
}

}  // namespace

std::string CommandInterpreter() {
    Platform& pc = Pc();
    if (pc.EnvironmentSet("COMSPEC")) return pc.Environment("COMSPEC");
    std::string shell = pc.Environment("SHELL");
    return shell.empty() ? "/bin/sh" : shell;
}

CommandChoice ChooseProgram(const std::string& line) {
    if (line.empty()) return CommandChoice{ProgramCall{CommandInterpreter(), {}}, 0};
    // The text after % stays one parameter, so the interpreter does the splitting: "%ls -l" passes
    // "ls -l".
    if (line[0] == '%') return CommandChoice{ProgramCall{CommandInterpreter(), {"-c", line.substr(1)}}, 0};
    size_t blank = line.find(' ');
    if (blank == std::string::npos) return DirectProgram(line, {});
    return DirectProgram(line.substr(0, blank), SplitAtBlanks(line.substr(blank + 1)));
}

}  // namespace morvane
