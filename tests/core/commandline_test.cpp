// The conventions other programs call an editor with: "+N FILE" and "--".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "text/numbering.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/test_names.h"

namespace morvane {
namespace {

using testing::LineText;
using testing::LoggedSession;
using testing::Session;

// Starts the editor with different argument lists and checks which file, start line and line
// length it takes from them. The accepted lists load five numbered lines, so the text at the
// cursor tells where the file was opened; the rejected ones must end with a status and a message
// before a file is loaded. Two further tests cover a start line with no file name and one followed
// by a number alone.
const std::string FiveLines = "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\n";

struct Opened {
    const char* name;
    std::vector<std::string> arguments;
    int topLine;  // shown on the window's top row, the cursor on it
    int lineLength;
    // The test library finds this by its argument's type and prints the row's name in place of its
    // bytes.
    friend void PrintTo(const Opened& c, std::ostream* out) { *out << c.name; }
};

class CommandLineOpens : public ::testing::TestWithParam<Opened> {};

TEST_P(CommandLineOpens, TheFileAtTheLineAskedFor) {
    Session s(GetParam().arguments);
    s.WriteFile("NOTES.TXT", FiveLines);
    // No value means that the editor is still running; an exit would give a status.
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(ed.Text.LineLength, GetParam().lineLength);
    ASSERT_NE(ed.Buf.TopLine, nullptr);
    EXPECT_EQ(s.Lines().size(), 5u) << "NOTES.TXT is the file loaded";
    EXPECT_EQ(LineText(ed.Buf.TopLine), "line " + std::to_string(GetParam().topLine));
    EXPECT_EQ(ed.Buf.CurLine, ed.Buf.TopLine);
    // The number is checked beside the text, as a start line reached by counting must also be
    // numbered correctly.
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), GetParam().topLine);
    EXPECT_EQ(s.pc.CursorY(), ed.Win.Top);
    EXPECT_EQ(s.pc.CursorX(), ed.Win.Left + 1);
}

// A number past the end stops at the last line, even with twenty digits, which exceed a 64-bit
// integer. The plus sign counts only before the file: after it, "+100" is the length 100.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineOpens,
    ::testing::Values(Opened{"StartLine", {"+3", "NOTES.TXT"}, 3, 120},
                      Opened{"LastLine", {"+5", "NOTES.TXT"}, 5, 120},
                      Opened{"BeyondTheEndIsTheLastLine", {"+6", "NOTES.TXT"}, 5, 120},
                      Opened{"HugeNumberIsTheLastLine", {"+99999999999999999999", "NOTES.TXT"}, 5, 120},
                      Opened{"LineZeroIsTheFirst", {"+0", "NOTES.TXT"}, 1, 120},
                      Opened{"StartLineWithLength", {"+2", "NOTES.TXT", "100"}, 2, 100},
                      Opened{"EndOfOptions", {"--", "NOTES.TXT"}, 1, 120},
                      Opened{"EndOfOptionsWithLength", {"--", "NOTES.TXT", "80"}, 1, 80},
                      Opened{"StartLineThenEndOfOptions", {"+4", "--", "NOTES.TXT", "240"}, 4, 240},
                      Opened{"PlusAfterTheFileIsTheLength", {"NOTES.TXT", "+100"}, 1, 100}),
    testing::ByName());

// Anything that is not exactly "+" and digits, or "--", in its place is read
// as the command line always was: the file, then the line length.
struct Unchanged {
    const char* name;
    std::vector<std::string> arguments;
    // The exit status is the length as read: 79 for "79", and 0 for a word such as "NOTES.TXT".
    int status;
    friend void PrintTo(const Unchanged& c, std::ostream* out) { *out << c.name; }
};

class CommandLineRejects : public ::testing::TestWithParam<Unchanged> {};

TEST_P(CommandLineRejects, ALengthThatIsNoLength) {
    Session s(GetParam().arguments);
    s.WriteFile("NOTES.TXT", FiveLines);
    EXPECT_EQ(s.Run(), GetParam().status);
    EXPECT_EQ(ed.Buf.TopLine, nullptr);
    EXPECT_NE(s.Row(2).find("Text Line Length Must Be Between 80 and 240"), std::string::npos);
}

// In the row with two "--" the first ends the options, the second becomes the file and "NOTES.TXT"
// is read as the length.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRejects,
    ::testing::Values(Unchanged{"PlusWithoutDigitsIsAFile", {"+x", "NOTES.TXT"}, 0},
                      Unchanged{"PlusAloneIsAFile", {"+", "NOTES.TXT"}, 0},
                      Unchanged{"EndOfOptionsAfterTheFileIsALength", {"NOTES.TXT", "--"}, 0},
                      Unchanged{"OnlyOneEndOfOptions", {"--", "--", "NOTES.TXT"}, 0},
                      Unchanged{"LengthStillChecked", {"+2", "--", "NOTES.TXT", "79"}, 79}),
    testing::ByName());

TEST(CommandLine, StartLineAloneAsksForTheFileAndIsNotUsedForIt) {
    LoggedSession s({"+3"});
    s.session.WriteFile("NOTES.TXT", FiveLines);
    ASSERT_EQ(s.Run("NOTES.TXT <Enter>"), std::nullopt);
    // The prompt is looked for in the log of what was shown, since it is answered by the time this
    // runs.
    EXPECT_TRUE(s.pc.Showing(1, 24, "Enter Filename: "));
    ASSERT_NE(ed.Buf.TopLine, nullptr);
    EXPECT_EQ(LineText(ed.Buf.CurLine), "line 1");
}

TEST(CommandLine, StartLineWithOnlyALengthEditsTheFileSoNamed) {
    // The first argument after the start line is the file, even if it looks like a length, so the
    // length stays at 120.
    Session s({"+3", "100"});
    s.WriteFile("100", FiveLines);
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(ed.Text.LineLength, 120);
    ASSERT_NE(ed.Buf.TopLine, nullptr);
    EXPECT_EQ(LineText(ed.Buf.CurLine), "line 3");
}

}  // namespace
}  // namespace morvane
