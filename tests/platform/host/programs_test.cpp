// Real starts of real programs: how each failed start maps to its DOS code,
// that a program runs with its parameters and the default signal reactions,
// and that the terminal is the editor's again after it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <ostream>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/host/programs.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using testing::TempDir;

struct StartCase {
    const char* name;
    const char* program;
    int hostError;
    int code;
    friend std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }
};

class FailedStart : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        std::filesystem::create_directory("dir");
        TempDir::Put("plain", "not a program\n");
        TempDir::Put("noformat", "\x7f" "ELF? no, just bytes\n");
        chmod("noformat", 0755);
    }
    TempDir dir_;
};

TEST_P(FailedStart, MapsToItsCode) {
    int error = SpawnAndWait(ProgramCall{GetParam().program, {}});
    EXPECT_EQ(error, GetParam().hostError) << std::strerror(error);
    EXPECT_EQ(StartFailureCode(error), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FailedStart,
    ::testing::Values(StartCase{"MissingFile", "nosuch", ENOENT, 2},
                      StartCase{"EmptyName", "", ENOENT, 2},
                      StartCase{"EscAnswer", "\x1b", ENOENT, 2},
                      StartCase{"ThroughAFile", "plain/x", ENOTDIR, 3},
                      StartCase{"Directory", "dir", EACCES, 5},
                      StartCase{"NoExecutePermission", "plain", EACCES, 5},
                      StartCase{"NotAnExecutableFormat", "noformat", ENOEXEC, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartFailureCode, CausesWithoutACodeHaveNone) {
    for (int error : {EIO, ECHILD, ETXTBSY, ELOOP}) EXPECT_EQ(StartFailureCode(error), 0) << error;
    EXPECT_EQ(StartFailureCode(E2BIG), 8);
    EXPECT_EQ(StartFailureCode(ENOMEM), 8);
}

TEST(SpawnAndWait, RunsWithTheParametersAsGivenAndWaits) {
    TempDir dir;
    int error = SpawnAndWait(ProgramCall{"/bin/sh", {"-c", "printf '%s|' \"$@\" > out; exit 3", "sh", "a b", "*", ""}});
    EXPECT_EQ(error, 0) << "a run is 0 whatever the program's own exit status";
    EXPECT_EQ(TempDir::Get("out"), "a b|*||");
}

// The editor ignores Ctrl+C while it waits; the program must not inherit that.
TEST(SpawnAndWait, TheProgramGetsTheTerminalSignalsAndTheEditorKeepsItsOwn) {
    TempDir dir;
    struct sigaction before {};
    sigaction(SIGINT, nullptr, &before);
    EXPECT_EQ(SpawnAndWait(ProgramCall{"/bin/sh", {"-c", "kill -INT $$; echo survived > out"}}), 0);
    EXPECT_FALSE(std::filesystem::exists("out")) << "Ctrl+C ended the program";
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// Every save leaves SIGXFSZ ignored in the editor. With the default a program
// writing past its file size limit is ended by the signal (status 128 + 25);
// ignored, it would be told EFBIG instead and go on.
TEST(SpawnAndWait, TheProgramGetsTheFileSizeSignalAtItsDefault) {
    TempDir dir;
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    int error = SpawnAndWait(
        ProgramCall{"/bin/sh", {"-c", "exec 2>/dev/null; ulimit -f 1; head -c 4096 /dev/zero > big; echo $? > status"}});
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(TempDir::Get("status"), std::to_string(128 + SIGXFSZ) + "\n");
}

// In a session of its own on a new pseudo-terminal: runs call there and
// answers whether the terminal's foreground was this process's group afterwards.
bool ForegroundIsOursAfter(const ProgramCall& call) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
    std::string slaveName = ptsname(master);
    pid_t child = fork();
    if (child == 0) {
        setsid();
        int slave = open(slaveName.c_str(), O_RDWR);
        if (slave < 0 || ioctl(slave, TIOCSCTTY, 0) != 0) _exit(2);
        SpawnAndWait(call);
        _exit(tcgetpgrp(slave) == getpgrp() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A shell with job control runs its job in a process group of its own and
// gives it the terminal; the job kills the shell outright and lives on.
TEST(SpawnAndWait, TakesTheForegroundBackFromAGroupThatLivesOn) {
    TempDir dir;
    ProgramCall call{"/bin/sh", {"-c", "set -m; /bin/sh -c 'echo $$ > job; kill -9 $PPID; exec sleep 30'"}};
    EXPECT_TRUE(ForegroundIsOursAfter(call));
    pid_t job = std::atoi(TempDir::Get("job").c_str());
    ASSERT_GT(job, 0) << "the job did not start";
    EXPECT_EQ(kill(-job, 0), 0) << "the job's group was meant to outlive the shell";
    kill(-job, SIGKILL);
}

// With nobody above the editor to continue it, a program that stops once is
// continued and runs on; one that keeps stopping itself is killed: the wait
// ends either way.
TEST(SpawnAndWait, AStoppedProgramIsContinuedOrKilled) {
    TempDir dir;
    EXPECT_EQ(SpawnAndWait(ProgramCall{"/bin/sh", {"-c", "kill -STOP $$; echo continued > out"}}), 0);
    EXPECT_EQ(TempDir::Get("out"), "continued\n");
    EXPECT_EQ(SpawnAndWait(ProgramCall{"/bin/sh", {"-c", "while :; do kill -STOP $$; done"}}), 0);
}

}  // namespace
}  // namespace morvane
