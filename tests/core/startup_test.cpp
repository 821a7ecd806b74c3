/*
 * Runs the editor from its command line to its exit and checks what it loads, shows and returns.
 * Run gives no value while the editor waits for more keys and the exit status once it has ended,
 * so a session can be carried on by a further Run. Files must be written before the first Run,
 * which loads them. The editor's state, its configuration bytes and its heap are globals, which
 * the tests also set by hand to reach a state without typing their way there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/messages.h"
#include "core/config.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "support/chains.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/test_names.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::LoggedSession;
using testing::OpenSecondFile;
using testing::Session;

const std::string LengthMessage =
    "Text Line Length Must Be Between 80 and 240 Characters - Correct and Retry";

// Writes a command into the key table of the configuration area. Key codes count from 1 and an
// entry has two bytes, the low one first: for key code 3 and command 400 (0x0190), 0x90 goes to
// offset 4 of the table and 0x01 to offset 5.
void PatchKey(int keyCode, uint16_t command) {
    ConfigAreaBytes& area = ProgramConfigArea();
    size_t at = ConfigOffset::KeyTable + 2 * (keyCode - 1);
    area[at] = static_cast<uint8_t>(command & 0xFF);
    area[at + 1] = static_cast<uint8_t>(command >> 8);
}

struct AcceptedLength {
    std::vector<std::string> arguments;
    int lineLength;
    // googletest calls PrintTo to show a parameter, here as the quoted arguments.
    friend void PrintTo(const AcceptedLength& c, std::ostream* out) {
        for (const std::string& argument : c.arguments) *out << "\"" << argument << "\" ";
    }
};

class StartupAcceptedLength : public ::testing::TestWithParam<AcceptedLength> {};

TEST_P(StartupAcceptedLength, FixesLineLengthAndLoads) {
    Session s(GetParam().arguments);
    std::string full(static_cast<size_t>(GetParam().lineLength), 'x');
    // The second line is exactly as long as the limit. It has to come back whole and as one line,
    // which it would not do if the records were even one character shorter.
    s.WriteFile("NOTES.TXT", "text\r\n" + full + "\r\n");
    EXPECT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(ed.Text.LineLength, GetParam().lineLength);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"text", full})) << "a record holds LineLength characters";
}

// A third argument turns the length off: 160 gives 120 then, and 79 is not even refused. A leading
// blank is skipped, and a leading zero does not make the number octal, so "0120x" is 120 and not
// 80.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartupAcceptedLength,
    ::testing::Values(AcceptedLength{{"NOTES.TXT"}, 120}, AcceptedLength{{"NOTES.TXT", "80"}, 80},
                      AcceptedLength{{"NOTES.TXT", "240"}, 240},
                      AcceptedLength{{"NOTES.TXT", "160", "x"}, 120},
                      AcceptedLength{{"NOTES.TXT", "79", "x"}, 120},
                      AcceptedLength{{"NOTES.TXT", " 100"}, 100},
                      AcceptedLength{{"NOTES.TXT", "0120x"}, 120}),
    testing::ByPrinted());

struct RejectedLength {
    const char* name;
    std::string argument;
    int status;
    friend void PrintTo(const RejectedLength& c, std::ostream* out) { *out << "\"" << c.argument << "\""; }
};

class StartupRejectedLength : public ::testing::TestWithParam<RejectedLength> {};

TEST_P(StartupRejectedLength, PrintsMessageAndExitsWithLowBits) {
    Session s({"NOTES.TXT", GetParam().argument});
    s.WriteFile("NOTES.TXT", "text\r\n");
    EXPECT_EQ(s.Run("<F4>"), GetParam().status);
    EXPECT_EQ(s.Row(1), std::string(80, ' '));
    EXPECT_EQ(s.Row(2), LengthMessage + std::string(80 - LengthMessage.size(), ' '));
    EXPECT_EQ(s.Row(3), std::string(80, ' '));
    EXPECT_EQ(s.pc.CursorY(), 4);
    EXPECT_EQ(s.pc.AttrAt(1, 2), s.pc.StartupAttr());
    EXPECT_EQ(ed.Buf.TopLine, nullptr);
}

// The status is the low eight bits of the number read, so 0300 leaves with 300 - 256 = 44 and -5
// with 251. Four characters are read: 12345 counts as 1234, which gives 210, and 99999 as 9999,
// which gives 15. What does not start with a number counts as 0.
INSTANTIATE_TEST_SUITE_P(Arguments, StartupRejectedLength,
                         ::testing::Values(RejectedLength{"Below80", "79", 79},
                                           RejectedLength{"Above240", "241", 241},
                                           RejectedLength{"Letters", "abc", 0},
                                           RejectedLength{"LeadingZero", "0300", 44},
                                           RejectedLength{"FiveDigitsReadAsFour", "12345", 1234 & 255},
                                           RejectedLength{"Negative", "-5", -5 & 255},
                                           RejectedLength{"Empty", "", 0},
                                           RejectedLength{"FiveNinesReadAsFour", "99999", 9999 & 255},
                                           RejectedLength{"InnerBlank", "1 00", 0}),
                         testing::ByName());

TEST(StartupKeyTable, PatchedEntryRunsItsCommand) {
    Session s;
    s.WriteFile("NOTES.TXT", "one\r\ntwo\r\nthree\r\n");
    PatchKey(Key::F1, Key::Down);
    EXPECT_EQ(s.Run("<F1>"), std::nullopt);
    EXPECT_EQ(s.pc.CursorY(), 2) << "F1 moves down";
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 2);
    // The patch is made in the running session, so a copy of the table taken at startup would
    // still move down here.
    PatchKey(Key::F1, Key::F4);
    EXPECT_EQ(s.Run("<F1>"), 0) << "the table is read on every key";
}

TEST(StartupKeyTable, EntryWithoutCommandDoesNothing) {
    for (uint16_t command : {0, 400, 0xFFFF}) {
        // A new session for each value keeps one round's text and cursor out of the next.
        Session s;
        s.WriteFile("NOTES.TXT", "one\r\ntwo\r\n");
        PatchKey(Key::F4, command);
        PatchKey(Key::Down, command);
        EXPECT_EQ(s.Run("<F4> <Down>"), std::nullopt) << command;
        EXPECT_FALSE(ed.QuitFlag);
        EXPECT_EQ(s.Lines(), (std::vector<std::string>{"one", "two"}));
        EXPECT_EQ(s.pc.CursorY(), 1);
        EXPECT_FALSE(ed.Buf.Changed);
    }
}

TEST(StartupKeyTable, EntryOfACharacterTypesIt) {
    Session s;
    s.WriteFile("NOTES.TXT", "\r\n");
    // Table entries share one range of codes with typed characters, so a function key can stand
    // for a letter.
    PatchKey(Key::F4, 'A');
    EXPECT_EQ(s.Run("x <F4>"), std::nullopt);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"xA"});
}

TEST(StartupKeyTable, EscAndControlKeysAreTyped) {
    Session s;
    s.WriteFile("NOTES.TXT", "\r\n");
    EXPECT_EQ(s.Run("<Esc> <C-a> <C-z>"), std::nullopt);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"\x1b\x01\x1a"});
}

// A heap that holds the ReserveBlock and not one line record beside it.
size_t ReserveOnlyHeapSize() {
    // Tries heap sizes upward from the block's own size, as the heap may need some bytes for
    // itself. The first size that holds the block is the tightest, so if a line record still fits
    // beside it, larger sizes need no trying and 0 reports the failure, as it does when the range
    // runs out.
    for (size_t bytes = ReserveBlockSize; bytes < ReserveBlockSize + 4096; ++bytes) {
        WorkSpace probe(bytes);
        if (probe.Allocate(ReserveBlockSize)) return probe.LargestFree() < LineBlockSize(ed.Text) ? bytes : 0;
    }
    return 0;
}

TEST(StartupNoMemory, ShowsErrorBoxThenExitsWithOne) {
    size_t bytes = ReserveOnlyHeapSize();
    ASSERT_NE(bytes, 0u);
    {
        // This first session stops at the box to look at it and ends with the braces, before the
        // second one sets up the same globals and goes on to the exit. The small heap goes in
        // after the session is made and before Run, which is when the editor asks for memory.
        LoggedSession s;
        tk.Heap = std::make_unique<WorkSpace>(bytes);
        EXPECT_EQ(s.Run(), std::nullopt) << "the error box waits for Esc";
        const std::string text = "Memory Full-Function Terminated!";
        // The text is centred on column 42: it has 32 characters, so it starts at 42 - 16 = 26.
        EXPECT_EQ(s.pc.Text(42 - static_cast<int>(text.size()) / 2, 8, text.size()), text);
    }
    Session s;
    tk.Heap = std::make_unique<WorkSpace>(bytes);
    EXPECT_EQ(s.Run("<Enter> <Esc>"), 1);
    const std::string text = "Error: No memory available for files";
    EXPECT_EQ(s.Row(1), text + std::string(80 - text.size(), ' '));
    for (int c = 1; c <= static_cast<int>(text.size()); ++c) EXPECT_EQ(s.pc.AttrAt(c, 1), 0x4E);
    EXPECT_EQ(s.Row(8), std::string(80, ' ')) << "the screen is cleared";
    EXPECT_EQ(s.pc.CursorY(), 2);
}

TEST(StartupLeaving, EscAtFirstPromptSaysFarewell) {
    Session s(std::vector<std::string>{});
    EXPECT_EQ(s.Run("<Esc>"), 0);
    const std::string farewell = "Asta La Vista Baby!  ";
    EXPECT_EQ(s.Row(1), farewell + std::string(80 - farewell.size(), ' '));
    // The colour covers the two blanks at the end of the text as well, columns 1 to 21; column 30
    // further on keeps the attribute from before the start.
    for (int c = 1; c <= static_cast<int>(farewell.size()); ++c) EXPECT_EQ(s.pc.AttrAt(c, 1), 0x1F);
    EXPECT_EQ(s.pc.AttrAt(30, 1), s.pc.StartupAttr());
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(s.Row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(s.pc.CursorX(), 1);
    EXPECT_EQ(s.pc.CursorY(), 2);
    EXPECT_EQ(s.pc.GetCursorScanLines(), tk.SavedCursorShape);
}

TEST(StartupLeaving, ClosingAnimationTakesTwentySteps) {
    Session s;
    ASSERT_EQ(s.Run(), std::nullopt);
    // The session records delays from its beginning, so the ones made before F4 are counted and
    // left out of the comparison.
    size_t before = s.pc.Delays().size();
    EXPECT_EQ(s.Run("<F4>"), 0);
    std::vector<int> steps(s.pc.Delays().begin() + before, s.pc.Delays().end());
    EXPECT_EQ(steps, std::vector<int>(20, 10));
}

TEST(StartupLeaving, F4OnUnchangedFileQuits) {
    Session s;
    s.WriteFile("NOTES.TXT", "text\r\n");
    EXPECT_EQ(s.Run("<F4>"), 0);
    EXPECT_EQ(s.ReadFile("NOTES.TXT"), "text\r\n");
    EXPECT_FALSE(s.Exists("NOTES.BCK"));
}

TEST(StartupClose, F4WithTwoFilesClosesActiveThenQuits) {
    Session s;
    s.WriteFile("NOTES.TXT", "notes\r\n");
    ASSERT_EQ(s.Run(), std::nullopt);
    OpenSecondFile({"other 1", "other 2"}, "OTHER.TXT", 3, 2);
    // The block lies in the file about to close. Its pointers must be cleared with that file, or
    // they would go on pointing at line records that are no longer part of any text.
    ed.Text.Block.StartLine = ed.Text.Block.EndLine = ed.Buf.TopLine;
    ed.Buf.BlockMarked = true;
    EXPECT_EQ(s.Run("<F4>"), std::nullopt);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"other 1", "other 2"}));
    EXPECT_EQ(ed.Buf.FileName, "OTHER.TXT" + std::string(19, ' '));
    EXPECT_EQ(ed.SecBuf.TopLine, nullptr);
    EXPECT_EQ(ed.Text.Block.StartLine, nullptr) << "the block was in the closed file";
    EXPECT_EQ(s.Row(2).substr(0, 7), "other 2");
    EXPECT_EQ(s.pc.CursorX(), 3);
    EXPECT_EQ(s.pc.CursorY(), 2);
    EXPECT_EQ(s.Row(24).substr(0, 28), ed.Buf.FileName);
    EXPECT_EQ(s.Run("<F4>"), 0);
}

TEST(StartupClose, F4InHorizontalSplitLeavesOtherFullScreen) {
    Session s;
    s.WriteFile("NOTES.TXT", "notes\r\n");
    ASSERT_EQ(s.Run(), std::nullopt);
    OpenSecondFile({"other 1", "other 2", "other 3"}, "OTHER.TXT", 4, 15);
    // The split is set up by hand instead of with F6, so mode, demark row and both windows have to
    // agree: row 12 leaves 1 to 11 above and 13 to 23 below. The other file's cursor on row 15
    // then ends on 15 - 12 = 3.
    ed.ScreenMode = ScreenModeKind::HorizontalSplit;
    ed.DemarkRow = 12;
    ed.Win = EditWindow{1, 11, 0, 80};
    ed.OtherWin = EditWindow{13, 23, 0, 80};
    EXPECT_EQ(s.Run("<F4>"), std::nullopt);
    EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen);
    EXPECT_EQ(ed.Win.Top, 1);
    EXPECT_EQ(ed.Win.Bottom, 23);
    EXPECT_EQ(s.pc.CursorY(), 3) << "moved up by the demark row";
    EXPECT_EQ(s.pc.CursorX(), 4);
    EXPECT_EQ(s.Row(12), std::string(80, ' ')) << "no demark line left";
    EXPECT_EQ(s.Row(3).substr(0, 7), "other 3");
}

class StartupChangedQuit : public ::testing::Test {
protected:
    void SetUp() override {
        s.session.WriteFile("NOTES.TXT", "text\r\n");
        ASSERT_EQ(s.Run(), std::nullopt);
        // Setting the flag is enough to bring up the question on F4, while the text still equals
        // the file on disk.
        ed.Buf.Changed = true;
    }
    LoggedSession s;
};

TEST_F(StartupChangedQuit, OtherAnswerKeepsEditing) {
    for (const char* answer : {"x", "<Enter>", "<F1>", "<Esc>"}) {
        size_t tones = s.pc.Tones().size();
        // Earlier frames are dropped so that the prompt and the message have to appear for this
        // answer and cannot be found from the one before.
        s.pc.frames.clear();
        EXPECT_EQ(s.Run(std::string("<F4> ") + answer), std::nullopt) << answer;
        EXPECT_TRUE(s.pc.Showing(1, 24, "Save changes (y/n):         ")) << answer;
        const ScreenCells* shown = s.pc.Showing(1, 24, "Changes not saved...        ");
        ASSERT_TRUE(shown) << answer;
        EXPECT_EQ(testing::FrameAttr(*shown, 1, 24), Cfg().MessageAttr);
        ASSERT_EQ(s.pc.Tones().size(), tones + 2) << "the alarm";
        EXPECT_EQ(s.pc.Tones()[tones].hertz, 666);
        EXPECT_TRUE(ed.Buf.Changed);
        EXPECT_FALSE(ed.QuitFlag);
        EXPECT_EQ(s.pc.Text(1, 24, 28), Padded(ed.Buf.FileName, NameLength)) << "the name is written back";
    }
}

TEST_F(StartupChangedQuit, CancelledSaveKeepsEditing) {
    // After y the save waits for one more key: Enter goes through with it, Esc calls it off, and
    // the editor stays open with the changes still marked.
    EXPECT_EQ(s.Run("<F4> y <Esc>"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Changes not saved...        "));
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "text\r\n");
}

TEST_F(StartupChangedQuit, AnswerNQuitsWithoutSaving) {
    EXPECT_EQ(s.Run("<F4> N"), 0);
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "text\r\n");
    EXPECT_FALSE(s.session.Exists("NOTES.BCK"));
}

TEST_F(StartupChangedQuit, AnswerYSavesAndQuits) {
    // The character is changed in the record itself and the line keeps its length, so nothing else
    // needs adjusting. After the save the new text is in NOTES.TXT and the former contents are in
    // NOTES.BCK.
    ed.Buf.TopLine->characters[0] = 'T';
    EXPECT_EQ(s.Run("<F4> y <Enter>"), 0);
    EXPECT_EQ(s.session.ReadFile("NOTES.TXT"), "Text\r\n");
    EXPECT_EQ(s.session.ReadFile("NOTES.BCK"), "text\r\n");
}

}  // namespace
}  // namespace morvane
