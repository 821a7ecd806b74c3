// Real starts of real programs: how each failed start maps to its DOS code,
// and that a program runs with its parameters and the terminal's signals.
#include <gtest/gtest.h>

#include <ostream>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/programs.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using testing::TempDir;

// hostError is the errno value SpawnAndWait returns, code what StartFailureCode makes of it.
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
        // The literal is split so that the E does not join the hex escape. Execute permission gets
        // this file past the permission check, so its start fails on the format instead.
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

// plain/x uses a regular file as a directory, which gives ENOTDIR and code 3; a directory itself,
// or a file without execute permission, gives EACCES and 5.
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
    // Here 0 means that no DOS code fits, not that the start succeeded.
    for (int error : {EIO, ECHILD, ETXTBSY, ELOOP}) EXPECT_EQ(StartFailureCode(error), 0) << error;
    EXPECT_EQ(StartFailureCode(E2BIG), 8);
    EXPECT_EQ(StartFailureCode(ENOMEM), 8);
}

TEST(SpawnAndWait, RunsWithTheParametersAsGivenAndWaits) {
    TempDir dir;
    // The word after the script becomes $0, so "$@" starts at "a b". printf repeats its format for
    // each argument, which shows the space, the star and the empty parameter arriving unchanged.
    int error = SpawnAndWait(ProgramCall{"/bin/sh", {"-c", "printf '%s|' \"$@\" > out; exit 3", "sh", "a b", "*", ""}});
    EXPECT_EQ(error, 0) << "a run is 0 whatever the program's own exit status";
    EXPECT_EQ(TempDir::Get("out"), "a b|*||");
}

// The editor ignores Ctrl+C while it waits; the program must not inherit that.
TEST(SpawnAndWait, TheProgramGetsTheTerminalSignalsAndTheEditorKeepsItsOwn) {
    TempDir dir;
    struct sigaction before {};
    sigaction(SIGINT, nullptr, &before);
    // $$ is the shell's own process. Were SIGINT still ignored there, the kill would do nothing
    // and echo would create the file. Death by a signal still counts as a run and returns 0.
    EXPECT_EQ(SpawnAndWait(ProgramCall{"/bin/sh", {"-c", "kill -INT $$; echo survived > out"}}), 0);
    EXPECT_FALSE(std::filesystem::exists("out")) << "Ctrl+C ended the program";
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace morvane
