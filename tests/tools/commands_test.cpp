// F10 on the headless platform: which program each command line runs, what
// the user sees around the run, and the error box of each failed start.
#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <filesystem>

#include "support/screen_log.h"

namespace morvane {
namespace {

using testing::LoggedSession;

// A text centred in the error box in some frame.
bool BoxShowed(const testing::ScreenLogPlatform& pc, const std::string& text) {
    // The box is centred on column 42. A text of 27 characters, such as "Error 2 ---- File not
    // found", starts at 42 - 13 = 29.
    return pc.Showing(42 - static_cast<int>(text.size()) / 2, 8, text) != nullptr;
}

// Null and empty are different cases: a null pointer leaves the variable unset so that the next
// choice applies, while an empty COMSPEC is used as it is.
struct Environment {
    const char* comspec;  // nullptr: unset
    const char* shell;
};

struct CommandCase {
    const char* name;
    Environment environment;
    // Blanks only separate the keys of a script, so a blank in the command line is written
    // <Space>.
    const char* typed;  // key script after F10
    // The program and its arguments as the platform receives them, after the line has been split
    // and the path resolved.
    ProgramCall call;
    friend std::ostream& operator<<(std::ostream& out, const CommandCase& c) { return out << c.name; }
};

class F10Program : public ::testing::TestWithParam<CommandCase> {};

// Sets the environment, types the line after F10 and compares the one call that reached the
// platform.
TEST_P(F10Program, RunsThisProgram) {
    LoggedSession s;
    // Gives the SUB\TOOL case a directory to find under its lower-case name.
    std::filesystem::create_directory(s.session.Directory() + "/sub");
    const CommandCase& c = GetParam();
    if (c.environment.comspec) s.pc.SetEnvironment("COMSPEC", c.environment.comspec);
    if (c.environment.shell) s.pc.SetEnvironment("SHELL", c.environment.shell);
    // The x at the end answers the pause after the program.
    ASSERT_EQ(s.Run(std::string("<F10> ") + c.typed + " <Enter> x"), std::nullopt);
    // Exactly one run is expected, and without it the index below would be out of range.
    ASSERT_EQ(s.pc.ProgramsRun().size(), 1u);
    EXPECT_EQ(s.pc.ProgramsRun()[0].program, c.call.program);
    EXPECT_EQ(s.pc.ProgramsRun()[0].arguments, c.call.arguments);
}

// Both are set here, so that COMSPEC can be seen to win over SHELL.
const Environment Comspec{"/opt/cmd", "/bin/bash"};
const Environment ShellOnly{nullptr, "/bin/bash"};
const Environment Neither{nullptr, nullptr};

// After a % the rest of the line stays whole as one argument behind -c: "DIR /W". Without it the
// line is split at blanks, a run of blanks counts as one, and a quote is an ordinary character. In
// paths only the parts that exist take the case found on disk: SUB\TOOL becomes sub/TOOL, for
// there is no such file in sub, while C:\BIN\TRUE becomes /bin/true.
INSTANTIATE_TEST_SUITE_P(
    Lines, F10Program,
    ::testing::Values(
        CommandCase{"EmptyLineIsTheComspecInterpreter", Comspec, "", {"/opt/cmd", {}}},
        CommandCase{"WithoutComspecTheShell", ShellOnly, "", {"/bin/bash", {}}},
        CommandCase{"WithoutEitherBinSh", Neither, "", {"/bin/sh", {}}},
        CommandCase{"EmptyComspecIsRunAsEmpty", Environment{"", "/bin/bash"}, "", {"", {}}},
        CommandCase{"PercentRunsTheRestWithDashC", Comspec, "%DIR <Space> /W", {"/opt/cmd", {"-c", "DIR /W"}}},
        CommandCase{"ProgramWithAParameter", Comspec, "NOTEPAD.EXE <Space> README", {"NOTEPAD.EXE", {"README"}}},
        CommandCase{"ParametersSplitAtBlanksUnquoted", Comspec,
                    "PROG <Space> 'a <Space> <Space> *.TXT <Space>", {"PROG", {"'a", "*.TXT"}}},
        CommandCase{"DirectoryResolvedWithoutRegardToCase", Comspec, "SUB\\TOOL <Space> x", {"sub/TOOL", {"x"}}},
        CommandCase{"DriveCIsTheRoot", Comspec, "C:\\BIN\\TRUE", {"/bin/true", {}}},
        CommandCase{"EscIsRunAsAProgramName", Comspec, "<Esc>", {"\x1b", {}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one run from the pause screen back to the editor, where the text, the file name, the key
// line and the cursor must all be in place again.
TEST(F10, TheProgramHasTheScreenAndAKeyBringsTheEditorBack) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", "first line\r\n");
    ASSERT_EQ(s.Run("<F10> %true <Enter> x"), std::nullopt);
    const ScreenCells* waiting = s.pc.Showing(1, 4, "Press any key to continue...");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(testing::FrameAttr(*waiting, 1, 4), Cfg().TextAttr);
    // Comparing the pointers shows that both lines stood in the same frame, and not one after the
    // other.
    EXPECT_EQ(waiting, s.pc.Showing(1, 1, "Type EXIT to return to Editor!"));
    EXPECT_EQ(s.pc.Text(1, 1, 10), "first line");
    EXPECT_EQ(s.pc.Text(1, 24, 9), "NOTES.TXT");
    EXPECT_EQ(s.pc.Text(1, 25, 7), "F1-Help");
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"first line"}) << "the continue key is not typed";
    EXPECT_EQ(s.pc.CursorX(), 1);
    EXPECT_EQ(s.pc.CursorY(), 1);
}

// The second F10 is answered with Enter alone, so the run has to come from the remembered line.
// The default keeps its % and therefore leads to the same -c call.
TEST(F10, TheLastCommandIsTheNextDefault) {
    LoggedSession s;
    ASSERT_EQ(s.Run("<F10> %echo <Space> hi <Enter> x <F10> <Enter> x"), std::nullopt);
    ASSERT_EQ(s.pc.ProgramsRun().size(), 2u);
    EXPECT_EQ(s.pc.ProgramsRun()[1], s.pc.ProgramsRun()[0]);
    EXPECT_EQ(s.pc.ProgramsRun()[1].arguments, (std::vector<std::string>{"-c", "echo hi"}));
    EXPECT_TRUE(s.pc.Showing(1, 24, "Cmd: %echo hi"));
}

struct FailureCase {
    const char* name;
    // The errno with which the platform is told to let the start fail.
    int hostError;
    const char* boxText;
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }
};

class F10Failure : public ::testing::TestWithParam<FailureCase> {};

// The Esc answers the error box. The abc typed after it has to arrive in the text, which shows
// that the editor has the keyboard again.
TEST_P(F10Failure, ShowsTheErrorBoxAndGoesOn) {
    LoggedSession s;
    s.pc.SetProgramStart(GetParam().hostError);
    ASSERT_EQ(s.Run("<F10> PROG <Enter> <Esc> abc"), std::nullopt);
    EXPECT_TRUE(BoxShowed(s.pc, GetParam().boxText));
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"abc"}) << "the editor goes on";
    EXPECT_EQ(s.pc.Text(1, 25, 7), "F1-Help");
}

// A cause without a code shows its own errno: 5 and 10 here are host numbers
// (EIO, ECHILD), not the table's "Access denied" and "Invalid environment".
INSTANTIATE_TEST_SUITE_P(
    Codes, F10Failure,
    ::testing::Values(FailureCase{"NoSuchFile", ENOENT, "Error 2 ---- File not found"},
                      FailureCase{"NotADirectory", ENOTDIR, "Error 3 ---- Path Not Found"},
                      FailureCase{"NoPermission", EACCES, "Error 5 ---- Access denied"},
                      FailureCase{"NoMemory", ENOMEM, "Error 8 ---- Insufficient memory"},
                      FailureCase{"ArgumentsTooLong", E2BIG, "Error 8 ---- Insufficient memory"},
                      FailureCase{"NotExecutable", ENOEXEC, "Error 11 ---- Invalid format"},
                      FailureCase{"UnknownIo", EIO, "Error 5 ---- Error code unknown to Me "},
                      FailureCase{"UnknownChild", ECHILD, "Error 10 ---- Error code unknown to Me "}),
    [](const auto& info) { return std::string(info.param.name); });

// No failure is set on the platform here. The missing directory is noticed before anything is
// started, so the list of runs stays empty although the box shows error 3.
TEST(F10, AProgramInAMissingDirectoryIsNotStarted) {
    LoggedSession s;
    ASSERT_EQ(s.Run("<F10> NOSUCH\\PROG <Enter> <Esc>"), std::nullopt);
    EXPECT_TRUE(s.pc.ProgramsRun().empty());
    EXPECT_TRUE(BoxShowed(s.pc, "Error 3 ---- Path Not Found"));
}

}  // namespace
}  // namespace morvane
