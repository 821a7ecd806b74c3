// F5: the second file loads beside the first, a second F5 switches between
// them, and Esc at the prompt leaves everything as it was.
#include "core/twofiles_fixture.h"

#include <memory>

#include "core/bufferswap.h"
#include "platform/host/workspace.h"
#include "support/screen_log.h"

namespace morvane {
namespace {

class SecondaryFile : public TwoFilesTest {};

// The active file's cursor is the screen's, read with WhereX and WhereY; when the file moves
// aside, the position goes into CursorX and CursorY. Down once and Right twice from (1, 1) must
// therefore turn up as column 3, row 2 in SecBuf, while the new file starts at (1, 1).
TEST_F(SecondaryFile, LoadsFullScreenWithTheFirstFileAside) {
    OpenFirst(Numbered("note", 5));
    S().WriteFile("OTHER.TXT", testing::TextFile(Numbered("other", 3)));
    Keys("<Down> <Right> <Right>");
    Keys("<F5> OTHER.TXT <Enter>");
    EXPECT_TRUE(Showed(1, MessageLine, "Enter Filename: OTHER.TXT"));
    EXPECT_EQ(Name(ed.Buf), "OTHER.TXT");
    EXPECT_EQ(Name(ed.SecBuf), "NOTES.TXT");
    EXPECT_EQ(ed.ScreenMode, ScreenModeKind::FullScreen);
    EXPECT_EQ(Shown(1), "other1");
    EXPECT_EQ(Shown(24, 1, NameLength), "OTHER.TXT");
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
    EXPECT_EQ(ed.SecBuf.CursorX, 3);
    EXPECT_EQ(ed.SecBuf.CursorY, 2);
    EXPECT_EQ(Text(ed.SecBuf.CurLine), "note2");
    EXPECT_EQ(Lines(ed.SecBuf), Numbered("note", 5));
}

// An empty text still has one line with nothing in it, so its TopLine is not null. A null TopLine
// means that the buffer holds no file.
TEST_F(SecondaryFile, ANewNameGivesAnEmptyFile) {
    OpenFirst({"note1"});
    Keys("<F5> NEW.TXT <Enter>");
    EXPECT_EQ(Name(ed.Buf), "NEW.TXT");
    EXPECT_EQ(Lines(ed.Buf), std::vector<std::string>{""});
    EXPECT_EQ(Lines(ed.SecBuf), std::vector<std::string>{"note1"});
}

struct SwitchCase {
    const char* name;
    const char* mode;  // keys that set the screen mode first
};

class SecondaryFileSwitch : public TwoFilesTest, public ::testing::WithParamInterface<SwitchCase> {};

// Open leaves OTHER.TXT active and NOTES.TXT aside. Positions and windows are noted before F5 and
// must come back crossed over; the next F5 must give the first state again, so a value copied one
// way only would show up.
TEST_P(SecondaryFileSwitch, SecondF5ExchangesTheFilesAndTheirCursors) {
    Open(Numbered("note", 30), Numbered("other", 30));
    Keys(GetParam().mode);
    Keys("<Down> <Right>");
    int x = WhereX(), y = WhereY();
    int otherX = ed.SecBuf.CursorX, otherY = ed.SecBuf.CursorY;
    EditWindow window = ed.Win, otherWindow = ed.OtherWin;
    Keys("<F5>");
    EXPECT_EQ(Name(ed.Buf), "NOTES.TXT");
    EXPECT_EQ(WhereX(), otherX);
    EXPECT_EQ(WhereY(), otherY);
    EXPECT_EQ(ed.SecBuf.CursorX, x);
    EXPECT_EQ(ed.SecBuf.CursorY, y);
    EXPECT_TRUE(SameWindow(ed.Win, otherWindow));
    EXPECT_TRUE(SameWindow(ed.OtherWin, window));
    EXPECT_EQ(Shown(24, 1, NameLength), "NOTES.TXT");
    Keys("<F5>");
    EXPECT_EQ(Name(ed.Buf), "OTHER.TXT");
    EXPECT_EQ(WhereX(), x);
    EXPECT_EQ(WhereY(), y);
}

const SwitchCase SwitchCases[] = {
    {"FullScreen", ""},
    {"Horizontal", "<F6> h"},
    {"Vertical", "<F6> v"},
};

INSTANTIATE_TEST_SUITE_P(Modes, SecondaryFileSwitch, ::testing::ValuesIn(SwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads a line of text from the screen, because swapped names and cursors alone would not show
// that the edit area was drawn again.
TEST_F(SecondaryFile, InFullScreenTheSwitchShowsTheOtherFile) {
    Open(Numbered("note", 3), Numbered("other", 3));
    Keys("<F5>");
    EXPECT_EQ(Shown(1), "note1");
    EXPECT_EQ(Shown(24, 1, NameLength), "NOTES.TXT");
}

struct EscCase {
    const char* name;
    const char* keys;
};

class SecondaryFileEsc : public TwoFilesTest, public ::testing::WithParamInterface<EscCase> {};

// Esc at F5's prompt once took the moved-aside file for "nothing loaded yet"
// and left the editor, losing the unsaved changes.
TEST_P(SecondaryFileEsc, KeepsTheFirstFileExactly) {
    OpenFirst(Numbered("note", 5));
    // Down twice reaches note3, x makes it xnote3 with the cursor in column 2, Ins turns insert
    // mode off, and Right moves to column 3. The state to be kept thus differs from that of a
    // freshly loaded file.
    Keys("<Down> <Down> x <Ins> <Right>");
    // The block is set directly in the state, without the editor's block keys: columns 1 to 3 of
    // the current line, with this buffer's identity at both ends.
    ed.Text.Block = BlockMarks{ed.Buf.CurLine, 1, ed.Buf.CurLine, 3, ed.Buf.Identity, ed.Buf.Identity};
    ed.Buf.BlockMarked = true;
    BlockMarks block = ed.Text.Block;
    BufferIdentity identity = ed.Buf.Identity;
    std::string screen;
    for (int row = 1; row <= EditAreaBottom; ++row) screen += Row(row);
    Keys(GetParam().keys);
    EXPECT_FALSE(Pc().ExitStatus().has_value());
    std::vector<std::string> lines = Numbered("note", 5);
    lines[2] = "xnote3";
    EXPECT_EQ(Lines(ed.Buf), lines);
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_FALSE(ed.Buf.InsertMode);
    EXPECT_EQ(ed.Buf.ModeText, "OvrW");
    EXPECT_EQ(ed.Buf.Identity, identity);
    EXPECT_TRUE(ed.Buf.BlockMarked);
    EXPECT_EQ(ed.Text.Block.StartLine, block.StartLine);
    EXPECT_EQ(ed.Text.Block.EndColumn, block.EndColumn);
    EXPECT_EQ(Name(ed.Buf), "NOTES.TXT");
    EXPECT_EQ(ed.SecBuf.TopLine, nullptr);
    EXPECT_EQ(WhereX(), 3);
    EXPECT_EQ(WhereY(), 3);
    EXPECT_EQ(Shown(24, 1, NameLength), "NOTES.TXT");
    EXPECT_EQ(Shown(24, StatusColumn::ModeText, 4), "OvrW");
    std::string after;
    for (int row = 1; row <= EditAreaBottom; ++row) after += Row(row);
    EXPECT_EQ(after, screen);
    // A cancelled prompt must not spoil the next F5, and the unsaved flag has to travel with the
    // file when it moves aside.
    Keys("<F5> OTHER.TXT <Enter>");
    EXPECT_EQ(Name(ed.SecBuf), "NOTES.TXT");
    EXPECT_TRUE(ed.SecBuf.Changed);
}

// The last case goes through a name refused for its wildcard, after which the prompt is still open
// for the Esc.
const EscCase EscCases[] = {
    {"AtOnce", "<F5> <Esc>"},
    {"AfterTyping", "<F5> OTH <BS> <Esc>"},
    {"AfterARefusedName", "<F5> NOTES*.TXT <Enter> <Esc>"},
};
INSTANTIATE_TEST_SUITE_P(Prompts, SecondaryFileEsc, ::testing::ValuesIn(EscCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the work space full, F5 loads nothing and leaves the first file alone.
TEST(SecondaryFileMemory, FullWorkSpaceRefusesTheSecondFile) {
    testing::LoggedSession s({"NOTES.TXT"});
    // The text is only 20,890 bytes, but lines take more work space than their characters, so
    // these 65,536 bytes do not hold them all. The ASSERT_LT below makes sure of it.
    tk.Heap = std::make_unique<WorkSpace>(size_t{64} << 10);
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + "\r\n";
    s.session.WriteFile("NOTES.TXT", text);
    s.session.WriteFile("OTHER.TXT", "other\r\n");
    ASSERT_EQ(s.Run("<Esc>"), std::nullopt);  // the partial load's box
    std::vector<std::string> lines = s.session.Lines();
    ASSERT_LT(lines.size(), 2000u);
    // The first load showed the same box, so its screens are dropped; a match below can then come
    // only from F5.
    s.pc.frames.clear();
    ASSERT_EQ(s.Run("<F5> <Esc>"), std::nullopt);
    const std::string box = "Memory full -- editing partial file!";
    EXPECT_TRUE(s.pc.Showing(42 - static_cast<int>(box.size()) / 2, 8, box));
    EXPECT_EQ(s.pc.PendingKeys(), 0u) << "no prompt: the Esc closed the box";
    EXPECT_EQ(ed.SecBuf.TopLine, nullptr);
    EXPECT_EQ(s.session.Lines(), lines);
    EXPECT_EQ(ed.Buf.FileName.substr(0, 9), "NOTES.TXT");
}

// The same file in both buffers: two independent texts. Each save writes the
// file and turns the version before it into the backup, so the file holds the
// text saved last and the backup the one saved before it.
TEST_F(SecondaryFile, TheSameFileInBothBuffersSavesEachTextWhole) {
    OpenFirst({"one", "two"});
    Keys("<F5> NOTES.TXT <Enter>");
    EXPECT_EQ(Lines(ed.Buf), Lines(ed.SecBuf));
    EXPECT_NE(ed.Buf.TopLine, ed.SecBuf.TopLine);
    Keys("A <F3> <Enter>");
    EXPECT_EQ(S().ReadFile("NOTES.TXT"), "Aone\r\ntwo\r\n");
    EXPECT_EQ(S().ReadFile("NOTES.BCK"), "one\r\ntwo\r\n");
    EXPECT_EQ(Lines(ed.SecBuf), (std::vector<std::string>{"one", "two"}));
    // This text never saw the A, so its save writes "one" again and "Aone" lives on only in the
    // backup. Down leads to "two" because this buffer kept its own cursor on the first line.
    Keys("<F5> <Down> B <F3> <Enter>");
    EXPECT_EQ(S().ReadFile("NOTES.TXT"), "one\r\nBtwo\r\n");
    EXPECT_EQ(S().ReadFile("NOTES.BCK"), "Aone\r\ntwo\r\n");
    EXPECT_EQ(Lines(ed.Buf), (std::vector<std::string>{"one", "Btwo"}));
    EXPECT_EQ(Lines(ed.SecBuf), (std::vector<std::string>{"Aone", "two"}));
    EXPECT_FALSE(ed.Buf.Changed);
    // Changed speaks of a buffer's own last save, not of the file's present content: this text now
    // matches NOTES.BCK, yet it counts as saved.
    EXPECT_FALSE(ed.SecBuf.Changed);
}

}  // namespace
}  // namespace morvane
