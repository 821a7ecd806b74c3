/*
 * Checks how a file becomes the edited text: where lines end, what is cut or left out, which
 * messages appear, and what F2 does to a text already loaded. A test writes its files into a
 * session, runs keys until they are used up, and then looks at the lines, the editor's state and
 * the simulated screen. The first run loads the file named by the argument, or NOTES.TXT without
 * one, so files and a smaller heap must be in place before it; later runs go on in the same
 * editor. A LoggedSession also finds messages that have since left the screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/window.h"
#include "ui/messages.h"
#include "text/linestore.h"
#include "files/loading.h"
#include "support/alarms.h"
#include "support/screen_log.h"
#include "support/session.h"
#include "support/test_names.h"
#include "support/text.h"
#include "ui/screen.h"
#include "ui/popup.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::LoggedSession;
using testing::Session;

std::string Padding(size_t n) { return std::string(n, ' '); }

using testing::MessagePauses;

// A box text centred on column 42 of row 8 in some frame.
bool BoxShowed(const testing::ScreenLogPlatform& pc, const std::string& text) {
    // Half the length rounds down, so texts of 42 and 43 characters both begin at column 21. These
    // are the lengths of the truncation message with 80 and with 120.
    return pc.Showing(42 - static_cast<int>(text.size()) / 2, 8, text) != nullptr;
}

TEST(Loading, FirstLoadTakesTheArgument) {
    Session s({"notes.txt"});
    s.WriteFile("notes.txt", "first\r\nsecond\r\n");
    EXPECT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ed.Buf.FileName, "notes.txt");
    // The extension is replaced by BCK in capitals, whatever the case of the name.
    EXPECT_EQ(ed.Buf.BackupName, "notes.BCK");
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_TRUE(ed.Buf.InsertMode);
    EXPECT_EQ(ed.Buf.ModeText, "Isrt");
    EXPECT_EQ(ed.Buf.HOffset, 1);
    // The end lies one past the last visible column: 1 plus the 80 columns of the screen.
    EXPECT_EQ(ed.Buf.HOffsetEnd, 81);
    EXPECT_EQ(ed.Buf.CurLine, ed.Buf.TopLine);
    EXPECT_EQ(s.pc.CursorX(), 1);
    EXPECT_EQ(s.pc.CursorY(), 1);
    EXPECT_EQ(s.pc.GetCursorScanLines(), (CursorScanLines{7, 7, false}));
    EXPECT_EQ(s.pc.Text(1, 2, 6), "second");
    EXPECT_EQ(MessagePauses(s.pc), 0) << "no New File... for an existing file";
}

struct FormatCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    bool cutAtCtrlZ = false;  // bytes follow the Ctrl-Z: a load in part, with its message
};

class LoadingFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LoadingFormat, Lines) {
    Session s;
    s.WriteFile("NOTES.TXT", GetParam().bytes);
    ASSERT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(s.Lines(), GetParam().lines);
    // Counts up to LastLine, so it fails if that pointer does not stand at the end of the lines
    // just compared.
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), static_cast<int>(GetParam().lines.size()));
    EXPECT_EQ(MessagePauses(s.pc), GetParam().cutAtCtrlZ ? 1 : 0)
        << "an existing file is no New File; only text left behind a Ctrl-Z is told";
    EXPECT_EQ(ed.Buf.LoadedInPart, GetParam().cutAtCtrlZ);
}

// The literals are split after \x1A because a following C or D would be read as more hex digits.
// The row with a NUL needs explicit lengths, as a C string would end there; its 5 bytes are x,
// NUL, tab, y and CR. A Ctrl-Z as the last byte leaves nothing behind and gives no message, while
// a second Ctrl-Z behind the first already counts as text not loaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingFormat,
    ::testing::Values(
        FormatCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
        FormatCase{"crlf_last_without_end", "a\r\nb", {"a", "b"}},
        FormatCase{"empty_line_before_end", "a\r\n\r\n", {"a", ""}},
        FormatCase{"cr_only", "a\rb\r", {"a", "b"}},
        FormatCase{"cr_then_crlf", "a\r\r\nb", {"a", "", "b"}},
        FormatCase{"lf_only", "a\nb\n", {"a\nb\n"}},
        FormatCase{"lf_before_crlf", "a\n\r\nb", {"a\n", "b"}},
        FormatCase{"ctrl_z_mid_line", "AB\x1A" "CD", {"AB"}, true},
        FormatCase{"ctrl_z_after_line_end", "a\r\nb\r\n\x1A\r\nc", {"a", "b"}, true},
        FormatCase{"ctrl_z_ends_the_bytes", "a\r\n\x1A", {"a"}},
        FormatCase{"ctrl_z_behind_ctrl_z", "a\x1A\x1A", {"a"}, true},
        FormatCase{"empty_file", "", {""}}, FormatCase{"only_ctrl_z", "\x1A", {""}},
        FormatCase{"nul_and_tab_kept", std::string("x\0\ty\r\n", 5), {std::string("x\0\ty", 4)}},
        FormatCase{"two_line_ends_only", "\r\n\r\n", {"", ""}}),
    testing::ByName());

TEST(Loading, LongLinesAreCutWithOneWarning) {
    LoggedSession s({"NOTES.TXT", "80"});
    std::string longLine(300, 'x');
    // Marks the 80th character, the last one to be kept. A cut one too early would lose the E, and
    // one too late would leave an x after it.
    longLine[79] = 'E';
    s.session.WriteFile("NOTES.TXT", longLine + "\r\nnext\r\n" + std::string(90, 'y') + "\r\n");
    // Two of the three lines are too long, yet a single Esc has to be enough.
    EXPECT_EQ(s.Run("<Esc>"), std::nullopt);
    EXPECT_EQ(s.session.Lines(),
              (std::vector<std::string>{longLine.substr(0, 80), "next", std::string(80, 'y')}));
    EXPECT_TRUE(BoxShowed(s.pc, "Records Truncated - Max Record Length = 80"));
    EXPECT_EQ(s.pc.PendingKeys(), 0u) << "one box, dismissed by the one Esc";
    // Cutting lines at load does not count as an edit, although the text now differs from the
    // file.
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST(Loading, LineFeedOnlyFileIsOneCutLine) {
    LoggedSession s;
    std::string text;
    // Makes 500 characters without a CR, hence one line; the default length of 120 keeps the first
    // 24 repetitions.
    for (int i = 0; i < 100; ++i) text += "line\n";
    s.session.WriteFile("NOTES.TXT", text);
    EXPECT_EQ(s.Run("<Esc>"), std::nullopt);
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{text.substr(0, 120)});
    EXPECT_TRUE(BoxShowed(s.pc, "Records Truncated - Max Record Length = 120"));
}

TEST(Loading, LineBeyond255IsSkippedToItsEnd) {
    Session s({"NOTES.TXT", "240"});
    // The line has 270 characters. The 30 beyond the first 240 must be skipped up to the CR LF; a
    // reader that gave up sooner would deliver the rest as a line of its own.
    s.WriteFile("NOTES.TXT", std::string(250, 'a') + std::string(20, 'b') + "\r\nnext\r\n");
    EXPECT_EQ(s.Run("<Esc>"), std::nullopt);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{std::string(240, 'a'), "next"}));
}

TEST(Loading, MissingFileIsNewFile) {
    LoggedSession s({"NEW.TXT"});
    EXPECT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{""});
    EXPECT_EQ(ed.Buf.FileName, "NEW.TXT");
    // Column 28 is where the text stands behind the eight characters of Loading and its blank,
    // which begin at column 20. The padding widens it to 20 characters.
    const ScreenCells* shown = s.pc.Showing(28, 25, "New File..." + Padding(9));
    ASSERT_TRUE(shown);
    EXPECT_EQ(testing::FrameAttr(*shown, 28, 25), Cfg().MessageAttr);
    EXPECT_EQ(testing::FrameAttr(*shown, 1, 24), Cfg().MessageAttr) << "the name without blink";
    EXPECT_TRUE(s.pc.Showing(20, 25, "Loading New File..."));
    // Bit 0x80 of a text mode attribute is the blink bit, so colour and blinking are checked
    // together.
    EXPECT_EQ(testing::FrameAttr(*shown, 20, 25), Cfg().MessageAttr | 0x80) << "Loading blinks";
    EXPECT_EQ(MessagePauses(s.pc), 1);
    EXPECT_FALSE(s.session.Exists("NEW.TXT")) << "loading creates nothing";
}

TEST(Loading, SmallHeapLoadsPartOfTheFile) {
    LoggedSession s;
    s.session.WriteFile("NOTES.TXT", testing::TextFile(testing::NumberedLines(2000)));
    // Must replace the heap before the first run, which does the loading. Besides the reserve
    // there is room for 100 lines at most, so the 2000 lines cannot fit.
    tk.Heap = std::make_unique<WorkSpace>(ReserveBlockSize + 100 * LineBlockSize(ed.Text));
    EXPECT_EQ(s.Run("<Esc>"), std::nullopt);
    std::vector<std::string> lines = s.session.Lines();
    ASSERT_GT(lines.size(), 10u);
    ASSERT_LT(lines.size(), 100u);
    // The loaded part has to be the beginning of the file without gaps; how many lines fit is left
    // open between the two bounds above.
    EXPECT_EQ(lines, testing::NumberedLines(static_cast<int>(lines.size())));
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), static_cast<int>(lines.size()));
    EXPECT_TRUE(ed.Buf.LastLine->next == nullptr);
    EXPECT_TRUE(BoxShowed(s.pc, "Memory full -- editing partial file!"));
    EXPECT_NE(tk.ReserveBlock, nullptr) << "the reserve is held again after the box";
}

TEST(Loading, MissingDirectoryIsNewFile) {
    Session s({"NODIR\\X.TXT"});
    EXPECT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{""});
    EXPECT_EQ(ed.Buf.FileName, "NODIR\\X.TXT");
    // The one pause is that of the New File message: a missing directory is handled like a missing
    // file, not as an error.
    EXPECT_EQ(MessagePauses(s.pc), 1);
}

class LoadingF2 : public ::testing::Test {
protected:
    void SetUp() override {
        s.session.WriteFile("NOTES.TXT", "notes\r\n");
        s.session.WriteFile("OTHER.TXT", "other 1\r\nother 2\r\n");
        // Loads NOTES.TXT before each test, so the keys of a test meet an editor that already
        // holds a text.
        ASSERT_EQ(s.Run(), std::nullopt);
    }
    LoggedSession s;
};

TEST_F(LoadingF2, PromptsForName) {
    PlaceCursor(3, 1);
    // The keys end at the open prompt, so the screen is seen as it waits for a name. The prompt
    // takes 16 columns, which puts the cursor on column 17.
    EXPECT_EQ(s.Run("<F2>"), std::nullopt);
    EXPECT_EQ(s.pc.Row(24), "Enter Filename: " + Padding(64));
    EXPECT_EQ(s.pc.Row(25), Padding(80));
    EXPECT_EQ(s.pc.CursorX(), 17);
    EXPECT_EQ(s.pc.CursorY(), 24);
}

TEST_F(LoadingF2, LoadsAnotherFile) {
    // Points the block at a line of the old text. The load replaces that text, so both the mark
    // and the pointer must be gone afterwards.
    ed.Text.Block.StartLine = ed.Text.Block.EndLine = ed.Buf.TopLine;
    ed.Buf.BlockMarked = true;
    EXPECT_EQ(s.Run("<F2> other.txt <Enter>"), std::nullopt);
    EXPECT_EQ(s.session.Lines(), (std::vector<std::string>{"other 1", "other 2"}));
    EXPECT_EQ(ed.Buf.FileName, "other.txt");
    EXPECT_EQ(ed.Buf.BackupName, "other.BCK");
    EXPECT_FALSE(ed.Buf.BlockMarked);
    EXPECT_EQ(ed.Text.Block.StartLine, nullptr);
    EXPECT_EQ(s.pc.Row(24).substr(0, 28), Padded(ed.Buf.FileName, NameLength));
}

TEST_F(LoadingF2, InvalidNameAsksAgain) {
    // Counted before the keys, so that only the two tones of this alarm are compared.
    size_t tones = s.pc.Tones().size();
    EXPECT_EQ(s.Run("<F2> MY<Space>FILE.TXT <Enter>"), std::nullopt);
    const ScreenCells* shown = s.pc.Showing(1, 24, "Invalid file name!" + Padding(28));
    ASSERT_TRUE(shown);
    EXPECT_EQ(testing::FrameAttr(*shown, 1, 24), Cfg().MessageAttr);
    EXPECT_EQ(s.pc.Tones().size(), tones + 2);
    EXPECT_EQ(s.pc.Row(24).substr(0, 16), "Enter Filename: ") << "asked again";
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"notes"});
}

TEST(Loading, NameIsCutTo28Characters) {
    std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    Session s({name});
    EXPECT_EQ(s.Run(), std::nullopt);
    EXPECT_EQ(ed.Buf.FileName, name.substr(0, 28));
    // The 25 characters kept from the name and .BC make 28.
    EXPECT_EQ(ed.Buf.BackupName, name.substr(0, 25) + ".BC") << "cut to 28 as well";
}

TEST_F(LoadingF2, EscKeepsTheOldFile) {
    // Comparing the record's address as well as the lines shows that the old text was kept and not
    // read again from the file.
    LineRecord* top = ed.Buf.TopLine;
    PlaceCursor(4, 1);
    EXPECT_EQ(s.Run("<F2> other <Esc>"), std::nullopt);
    EXPECT_EQ(ed.Buf.TopLine, top);
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"notes"});
    EXPECT_EQ(ed.Buf.FileName, "NOTES.TXT");
    EXPECT_EQ(s.pc.Row(24).substr(0, 28), Padded(ed.Buf.FileName, NameLength));
    EXPECT_EQ(s.pc.Text(59, 24, 4), "Isrt");
    EXPECT_EQ(s.pc.CursorX(), 4);
    EXPECT_EQ(s.pc.CursorY(), 1);
}

TEST_F(LoadingF2, EmptyNameWithoutBrowserChoiceReloadsSameFile) {
    // Alters the text without setting Changed, so F2 asks nothing about saving. The small n coming
    // back proves that the file was really read again.
    ed.Buf.TopLine->characters[0] = 'N';
    // Enter on the empty name opens the browser and Esc leaves it without a choice.
    EXPECT_EQ(s.Run("<F2> <Enter> <Esc>"), std::nullopt);
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"notes"});
    EXPECT_EQ(ed.Buf.FileName, "NOTES.TXT");
    EXPECT_EQ(s.pc.Row(24).substr(0, 28), Padded(ed.Buf.FileName, NameLength)) << "no prompt is left open";
}

TEST_F(LoadingF2, ChangedFileAsksFirst) {
    ed.Buf.Changed = true;
    // The x is neither y nor n: the load is given up, and the text stays in memory, still marked
    // as changed.
    EXPECT_EQ(s.Run("<F2> x"), std::nullopt);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Save changes (y/n):         "));
    EXPECT_TRUE(s.pc.Showing(1, 24, "Changes not saved...        "));
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.session.Lines(), std::vector<std::string>{"notes"});
    // After n the name prompt follows, and the changes are dropped with the load.
    EXPECT_EQ(s.Run("<F2> n OTHER.TXT <Enter>"), std::nullopt);
    EXPECT_EQ(s.session.Lines(), (std::vector<std::string>{"other 1", "other 2"}));
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST(LoadingBackupName, Derived) {
    struct Case {
        std::string name, backup;
    };
    // The name is cut at its first dot, even one in a directory, and trailing blanks do not count.
    // At most 25 characters are kept before .BCK is added, and the result is cut to 28: 25 and 4
    // make 29, so the K is lost, while 24 and 4 just fit.
    for (const Case& c : {Case{"NOTES.TXT", "NOTES.BCK"}, Case{"C:\\WORK\\NOTES", "C:\\WORK\\NOTES.BCK"},
                          Case{"C:\\MY.DIR\\NOTES.TXT", "C:\\MY.BCK"}, Case{"..\\NOTES.TXT", ".BCK"},
                          Case{"NOTES.TXT" + std::string(19, ' '), "NOTES.BCK"},
                          Case{"NOTES" + std::string(23, ' '), "NOTES.BCK"},
                          Case{std::string(28, 'A'), std::string(25, 'A') + ".BC"},
                          Case{std::string(24, 'A') + ".TXT", std::string(24, 'A') + ".BCK"}})
        EXPECT_EQ(DeriveBackupName(c.name), c.backup) << c.name;
}

}  // namespace
}  // namespace morvane
