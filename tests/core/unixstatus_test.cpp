// Unix mode's MessageLine: after every prompt and message the status fields
// stand whole again, the line numbers show up to 8 digits, and a message that
// stands until the next key keeps its columns. The 24-row layout folds the
// KeyBar's covers onto this row as in dos mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window.h"
#include "platform/formats/filesmode.h"
#include "platform/terminal/shortscreen.h"
#include "support/folded_row.h"
#include "support/session.h"
#include "text/numbering.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using testing::FoldedRow24;
using testing::Session;

constexpr int MessageRoom = 51;  // columns of the name and messages, before the fields

const std::string LongName = std::string(50, 's') + "1.txt";
const std::string LongNewName = std::string(50, 'n') + "2.txt";

// The name's field of a name longer than it: the ellipsis, then its last 27 characters.
std::string CutName(const std::string& name) { return "~" + name.substr(name.size() - 27); }

// Row 24 at rest in unix mode.
std::string Resting(const std::string& shownName, const std::string& top, const std::string& cur,
                    const std::string& mode = "Isrt") {
    return Padded(shownName, MessageRoom) + mode + " Tos=" + Padded(top, 8) + " Cp=" + Padded(cur, 8);
}

struct RowCase {
    std::string name;
    std::string file;  // the file on the command line
    std::string keys;
    std::string row24;
    friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class UnixStatusRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(UnixStatusRow, ComesBackWholeAfterTheCommand) {
    const RowCase& c = GetParam();
    Session s({c.file});
    s.WriteFile(c.file, "alpha\nbeta\ngamma\n");
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Run(c.keys), std::nullopt);
    EXPECT_EQ(s.Row(MessageLine), c.row24);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnixStatusRow,
    ::testing::Values(
        RowCase{"AtLoad", "notes.txt", "", Resting("notes.txt", "1", "1")},
        RowCase{"SavePromptWithALongName", LongName, "x <F3> <Enter>", Resting(CutName(LongName), "1", "1")},
        RowCase{"SavePromptCancelled", LongName, "x <F3> <Esc>", Resting(CutName(LongName), "1", "1")},
        RowCase{"CtrlC", "notes.txt", "<C-c> <Enter>", Resting("notes.txt", "1", "1")},
        RowCase{"CtrlCCancelled", "notes.txt", "<C-c> <Esc>", Resting("notes.txt", "1", "1")},
        RowCase{"CtrlCRefused", "notes.txt", "<C-c> <End> /nowhere/at/all <Enter>", Resting("notes.txt", "1", "1")},
        RowCase{"F2OfANewFile", "notes.txt", "<F2> new.txt <Enter>", Resting("new.txt", "1", "1")},
        RowCase{"F2OfANewFileWithALongName", "notes.txt", "<F2> " + LongNewName + " <Enter>",
                Resting(CutName(LongNewName), "1", "1")},
        RowCase{"F2AfterSaveChangesNo", "notes.txt", "x <F2> n new.txt <Enter>", Resting("new.txt", "1", "1")},
        RowCase{"F2Cancelled", LongName, "<F2> <Esc>", Resting(CutName(LongName), "1", "1")},
        RowCase{"SearchFound", "notes.txt", "<F7> F gamma <Enter> <Enter>", Resting("notes.txt", "2", "3")},
        RowCase{"SearchNotFound", "notes.txt", "<F7> F nowhere <Enter> <Enter>", Resting("notes.txt", "1", "1")},
        RowCase{"GoToLine", "notes.txt", "<C-g> l 2 <Enter>", Resting("notes.txt", "2", "2")},
        RowCase{"OverwriteMode", "notes.txt", "<Ins>", Resting("notes.txt", "1", "1", "OvrW")},
        RowCase{"MessageOfTheScreenModes", "notes.txt", "<F6> h", Resting("notes.txt", "1", "1")}),
    [](const auto& info) { return info.param.name; });

// Each field shows its number whole, whatever its length of 1 to 8 digits.
TEST(UnixStatusNumbers, EightDigitsEachAndTheirLabels) {
    Session s;
    ASSERT_EQ(s.Open({"one", "two", "three"}), std::nullopt);
    SetFilesMode(FileSystemMode::Unix);
    struct Case {
        int top, cur;
    };
    for (const Case& c : {Case{1, 7}, Case{12345, 123456}, Case{1234567, 12345678}, Case{99999999, 99999999}}) {
        ed.Buf.TopLine->number = c.top;
        ed.Buf.CurLine = ed.Buf.LastLine;
        ed.Buf.LastLine->number = c.cur;
        ShowPosition();
        EXPECT_EQ(s.Row(MessageLine).substr(MessageRoom), Resting("", std::to_string(c.top), std::to_string(c.cur)).substr(MessageRoom))
            << c.top << " " << c.cur;
    }
    SetFilesMode(FileSystemMode::Dos);
}

std::string Lines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "line " + std::to_string(n) + "\n";
    return text;
}

TEST(UnixStatusNumbers, ALongFileShowsItsWholeLineNumbers) {
    Session s({"log.txt"});
    s.WriteFile("log.txt", Lines(100000));
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Run("<C-g> l 12345 <Enter>"), std::nullopt);
    std::string top = std::to_string(LineNumber(ed.Buf, ed.Buf.TopLine));
    EXPECT_EQ(s.Row(MessageLine), Resting("log.txt", top, "12345"));
    ASSERT_EQ(s.Run("<C-g> l 100000 <Enter>"), std::nullopt);
    top = std::to_string(LineNumber(ed.Buf, ed.Buf.TopLine));
    EXPECT_EQ(s.Row(MessageLine), Resting("log.txt", top, "100000"));
}

// A message the command leaves standing is not written over by the frame, to
// the last column of its room; the fields beside it are drawn.
TEST(UnixStatusMessage, AStandingMessageKeepsItsColumns) {
    Session s;
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Open({"one"}), std::nullopt);
    std::string message(MessageRoom, 'm');
    ShowMessage(Cfg().MessageAttr, message + "overrun", AfterMessage::KeepText, Sound::Silent);
    DrawFrame();
    EXPECT_EQ(s.Row(MessageLine), message + Resting("", "1", "1").substr(MessageRoom));
}

// The dos mode's resting text is 28 blanks after the name; in unix mode they
// run up to the fields and no further.
TEST(UnixStatusMessage, TheRestingTextEndsBeforeTheFields) {
    Session s;
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Open({"one"}), std::nullopt);
    WriteAt(1, MessageLine, Cfg().MessageAttr, std::string(ScreenColumns, 'x'));
    WriteFileNameBack();
    EXPECT_EQ(s.Row(MessageLine), Padded("NOTES.TXT", MessageRoom) + std::string(ScreenColumns - MessageRoom, 'x'));
}

// On a terminal of 24 rows the resting KeyBar leaves unix mode's row 24 as it
// stands, and a cover of the KeyBar still shows on it.
TEST(UnixStatusShortScreen, TheKeyBarFoldsOntoTheUnixRow) {
    for (const char* keys : {"", "<Down> <Right>", "<C-F10>", "x <F3> <Enter>", "<C-c> <Esc>"}) {
        Session s({LongName});
        s.WriteFile(LongName, "first line\nsecond line\n");
        s.pc.SetEnvironment(FilesModeVariable, "unix");
        ASSERT_EQ(s.Run(keys), std::nullopt);
        EXPECT_EQ(FoldedRow24(s), s.Row(MessageLine)) << keys;
        EXPECT_EQ(s.Row(MessageLine).substr(MessageRoom, 9), "Isrt Tos=") << keys;
    }
    Session s;
    s.WriteFile("NOTES.TXT", "first line\n");
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Run("<F1>"), std::nullopt);
    ASSERT_NE(s.Row(KeyBar), s.Row(MessageLine));
    EXPECT_EQ(FoldedRow24(s), s.Row(KeyBar)) << "a help page's last row";
}

}  // namespace
}  // namespace morvane
