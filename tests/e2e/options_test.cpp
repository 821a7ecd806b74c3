// --help and --version of the real binary: the answer on standard output, exit
// status 0, and not one byte more on a terminal (no screen mode switched).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "app/infooptions.h"
#include "core/config.h"

namespace morvane {
namespace {

// Where the program's standard streams go.
enum class Attached {
    Terminal,    // all three on a pseudo-terminal that is the controlling one
    NoTerminal,  // input from /dev/null, output into pipes, no controlling terminal
    FullDisk,    // as NoTerminal, with standard output on /dev/full
};

struct Finished {
    int status = -1;     // the exit status, -1 when the program did not end normally
    std::string output;  // standard output; on a terminal all the terminal received
    std::string errors;  // standard error, apart only without a terminal
};

std::ostream& operator<<(std::ostream& out, const Finished& f) {
    return out << "exit status " << f.status << ", errors \"" << f.errors << "\"";
}

constexpr int Patience = 10000;  // milliseconds: an editor that started instead waits for keys

// All a stream brings until its end; an editor that has not ended by then is killed.
std::string ReadAll(int fd, pid_t pid) {
    std::string bytes;
    char buffer[4096];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            kill(pid, SIGKILL);
            return bytes;
        }
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
        else if (count < 0 && errno == EINTR) continue;
        else return bytes;  // end of file, or EIO once the terminal's last user has gone
    }
}

int ExitStatus(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

[[noreturn]] void Exec(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(MORVANE_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(MORVANE_BINARY, argv.data());
    _exit(127);
}

Finished OnTerminal(const std::vector<std::string>& arguments) {
    Finished finished;
    int master = -1;
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) return finished;
    if (pid == 0) Exec(arguments);
    finished.output = ReadAll(master, pid);
    close(master);
    finished.status = ExitStatus(pid);
    return finished;
}

Finished WithoutTerminal(const std::vector<std::string>& arguments, Attached attached) {
    Finished finished;
    int output[2], errors[2];
    if (pipe(output) != 0) return finished;
    if (pipe(errors) != 0) return finished;
    pid_t pid = fork();
    if (pid < 0) return finished;
    if (pid == 0) {
        setsid();  // no controlling terminal: /dev/tty cannot be opened
        int input = open("/dev/null", O_RDONLY);
        int full = open("/dev/full", O_WRONLY);
        dup2(input, STDIN_FILENO);
        dup2(attached == Attached::FullDisk ? full : output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        Exec(arguments);
    }
    close(output[1]);
    close(errors[1]);
    finished.output = ReadAll(output[0], pid);
    finished.errors = ReadAll(errors[0], pid);
    close(output[0]);
    close(errors[0]);
    finished.status = ExitStatus(pid);
    return finished;
}

Finished RunProgram(const std::vector<std::string>& arguments, Attached attached) {
    return attached == Attached::Terminal ? OnTerminal(arguments) : WithoutTerminal(arguments, attached);
}

// A terminal's line discipline turns each line feed into carriage return and line feed.
std::string AsOnTerminal(const std::string& text) {
    std::string shown;
    for (char ch : text) shown += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return shown;
}

std::string Usage() { return InfoOptionText({"--help"}).value_or(""); }
std::string Version() { return "MORVANE " + VersionText() + "\n"; }

struct Answered {
    const char* name;
    std::vector<std::string> arguments;
    bool usage;  // the usage, else the version
    friend void PrintTo(const Answered& c, std::ostream* out) { *out << c.name; }
};

class InfoOption : public ::testing::TestWithParam<std::tuple<Answered, Attached>> {};

TEST_P(InfoOption, AnswersOnStandardOutputAndExitsZero) {
    const auto& [answered, attached] = GetParam();
    std::string expected = answered.usage ? Usage() : Version();
    Finished run = RunProgram(answered.arguments, attached);
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.output, attached == Attached::Terminal ? AsOnTerminal(expected) : expected);
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, InfoOption,
    ::testing::Combine(::testing::Values(Answered{"Help", {"--help"}, true},
                                         Answered{"Version", {"--version"}, false},
                                         Answered{"HelpBeforeAFile", {"--help", "NOTES.TXT"}, true},
                                         Answered{"VersionBeforeALength", {"--version", "100"}, false}),
                       ::testing::Values(Attached::Terminal, Attached::NoTerminal)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Attached::Terminal ? "OnATerminal" : "WithoutOne");
    });

// The package is named after the project's version: the program must say the same.
TEST(InfoOptions, VersionIsTheReleaseOfTheProject) {
    EXPECT_EQ(RunProgram({"--version"}, Attached::NoTerminal).output, "MORVANE Release " MORVANE_VERSION "\n");
}

TEST(InfoOptions, UsageNamesTheArgumentsEverySettingAndTheKeysToSaveAndQuit) {
    std::string usage = RunProgram({"--help"}, Attached::NoTerminal).output;
    EXPECT_EQ(usage.rfind("usage: morvane [+LINE] [--] [FILE [LENGTH]]\n", 0), 0u) << usage;
    for (const char* part : {"+LINE ", "--  ", "80 to 240", "MORVANE_WORKSPACE", "MORVANE_PALETTE", "NO_COLOR", "ESCDELAY",
                             "MORVANE_FILES", "MORVANE_PRINTER", "COMSPEC", "F1 help", "F3 save", "F4 quit"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    size_t start = 0;
    for (size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
}

// Any other first argument is the file to edit: without a terminal the editor cannot start.
TEST(InfoOptions, OnlyAnExactFirstArgumentIsAnOption) {
    for (std::vector<std::string> arguments : std::vector<std::vector<std::string>>{
             {"--HELP"}, {"--help=all"}, {"--versio"}, {"-h"}, {"NOTES.TXT", "--help"}, {"NOTES.TXT", "--version"},
             {"--", "--help"}, {"+5", "--version"}}) {
        Finished run = RunProgram(arguments, Attached::NoTerminal);
        EXPECT_EQ(run.status, 1) << arguments[0] << " " << run;
        EXPECT_EQ(run.output, "") << arguments[0];
        EXPECT_NE(run.errors.find("no terminal"), std::string::npos) << arguments[0] << " " << run;
    }
}

TEST(InfoOptions, AnAnswerThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        Finished run = RunProgram({option}, Attached::FullDisk);
        EXPECT_EQ(run.status, 1) << option << " " << run;
        EXPECT_NE(run.errors.find("standard output"), std::string::npos) << option << " " << run;
    }
}

}  // namespace
}  // namespace morvane
