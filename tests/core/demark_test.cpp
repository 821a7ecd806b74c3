// Ctrl+F5 and Ctrl+F6: the demark line within its limits, the text under each
// cursor, and no character stored past LineLength in a widened window.
#include "core/twofiles_fixture.h"

#include "core/demark.h"

namespace morvane {
namespace {

// Reads the character under the cursor twice, from the line record and from the screen, so that a
// test notices when text and display drift apart. Text columns count from 1, hence the index
// CursorColumn() - 1, which needs a cursor inside the text.
class Demark : public TwoFilesTest {
protected:
    // The character under the active cursor, by the text and by the screen.
    uint8_t TextUnderCursor() const { return ed.Buf.CurLine->characters[CursorColumn() - 1]; }
    uint8_t ScreenUnderCursor() { return Pc().At(WhereX(), WhereY()).ch; }
    // Each window's cursor on the line drawn on its row.
    void ExpectCursorsOnTheirLines() {
        // The active window's row comes from the live cursor, the other window's from the CursorY
        // kept in SecBuf. Comparing both the record and the drawn text also catches a right
        // pointer beside a stale row.
        EXPECT_EQ(LineOnRow(ed.Buf, ed.Win, WhereY()), ed.Buf.CurLine);
        EXPECT_EQ(Shown(WhereY(), ed.Win.Left + 1, ed.Win.Width()), Text(ed.Buf.CurLine));
        EXPECT_EQ(LineOnRow(ed.SecBuf, ed.OtherWin, ed.SecBuf.CursorY), ed.SecBuf.CurLine);
        EXPECT_EQ(Shown(ed.SecBuf.CursorY, ed.OtherWin.Left + 1, ed.OtherWin.Width()), Text(ed.SecBuf.CurLine));
    }
};

struct LimitCase {
    const char* name;
    const char* mode;
    const char* key;
    int presses;
    int limit;
};

class DemarkLimit : public Demark, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DemarkLimit, StopsAtItsLimit) {
    Open(Numbered("note", 40), Numbered("other", 40));
    const LimitCase& c = GetParam();
    Keys(std::string("<F6> ") + c.mode + " " + testing::Repeat(std::string(c.key) + " ", c.presses));
    // This is a reference, so the second check sees where the demark line is after the three extra
    // presses.
    int& demark = ed.ScreenMode == ScreenModeKind::VerticalSplit ? ed.DemarkColumn : ed.DemarkRow;
    EXPECT_EQ(demark, c.limit);
    Keys(testing::Repeat(std::string(c.key) + " ", 3));
    EXPECT_EQ(demark, c.limit);
    ExpectCursorsOnTheirLines();
}

// The split starts with the demark line on column 40 or row 12, so 32 presses reach column 8 or
// 72, 8 presses up reach row 4 and 7 presses down reach row 19.
const LimitCase LimitCases[] = {
    {"LeftTo8", "v", "<C-F5>", 32, DemarkColumnMin},   {"RightTo72", "v", "<C-F6>", 32, DemarkColumnMax},
    {"UpTo4", "h", "<C-F5>", 8, DemarkRowMin},          {"DownTo19", "h", "<C-F6>", 7, DemarkRowMax},
};
INSTANTIATE_TEST_SUITE_P(Limits, DemarkLimit, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Demark, FullScreenHasNoDemarkLineToMove) {
    Open(Numbered("note", 40), Numbered("other", 40));
    Keys("<Down> <C-F5> <C-F6>");
    // A default EditWindow is the full screen, and neither key may change it or the cursor's row.
    EXPECT_TRUE(SameWindow(ed.Win, EditWindow{}));
    EXPECT_EQ(WhereY(), 2);
}

TEST_F(Demark, LeftWithTheRightWindowAtOffsetOneKeepsTheCharacter) {
    Open({"abcdefghijklmnopqrstuvwxyz"}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    // The first file is in the right window and <F5> makes it active. Three steps right from
    // column 1 reach its fourth letter, the 'd' asserted below.
    Keys("<F6> v <F5> <Up> <Right> <Right> <Right>");  // on 'D' of the right window
    ASSERT_EQ(TextUnderCursor(), 'd');
    int x = WhereX();
    Keys("<C-F5>");
    EXPECT_EQ(ed.DemarkColumn, 39);
    // At HOffset 1 there is no hidden text to uncover, so the text moves along with the window's
    // left edge, and the cursor goes one screen column left to stay on its letter.
    EXPECT_EQ(WhereX(), x - 1);
    EXPECT_EQ(TextUnderCursor(), 'd');
    EXPECT_EQ(ScreenUnderCursor(), 'd');
    // HOffsetEnd is the first text column right of the window, so it has to grow with the width.
    EXPECT_EQ(ed.Buf.HOffsetEnd, ed.Buf.HOffset + ed.Win.Width());
}

TEST_F(Demark, LeftWithTheRightWindowScrolledUncoversAColumn) {
    Open({std::string(100, 'a') + "XYZ"}, {"x"});
    Keys("<F6> v <F5> <Up> <End>");
    ASSERT_GT(ed.Buf.HOffset, 1);
    int x = WhereX(), h = ed.Buf.HOffset, column = CursorColumn();
    Keys("<C-F5>");
    // The window gains a column on its left while HOffset drops by one. The two changes cancel
    // out, so the text and the cursor stay where they are on the screen.
    EXPECT_EQ(WhereX(), x);
    EXPECT_EQ(ed.Buf.HOffset, h - 1);
    EXPECT_EQ(CursorColumn(), column);
    EXPECT_EQ(Pc().At(ed.DemarkColumn + 1, 1).ch, 'a') << "the uncovered column shows its text";
}

TEST_F(Demark, LeftFromTheLeftWindowMovesTheRightWindowsText) {
    Open({"abcdefghijklmnopqrstuvwxyz"}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    Keys("<F6> v");
    // The right window is not active here, so its cursor is the one stored in SecBuf, and the move
    // has to be made there.
    int otherX = ed.SecBuf.CursorX;
    Keys("<C-F5>");
    EXPECT_EQ(ed.SecBuf.CursorX, otherX - 1);
    EXPECT_EQ(ed.OtherWin.Left, 39);
    // The right window's text starts one column after Left, at 40, and 41 columns reach the
    // screen's edge at 80.
    EXPECT_EQ(Shown(1, 40, 41), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Pc().At(39, 4).ch, 0x1B) << "the arrow points to the active left window";
}

struct DownCase {
    const char* name;
    const char* keys;  // after F6 H with the cursor on row 2: demark row 12
};

class DemarkDownKeepsLines : public Demark, public ::testing::WithParamInterface<DownCase> {};

// The lower window's top row becomes the demark row and its text moves down.
TEST_P(DemarkDownKeepsLines, EachCursorsLineIsTheLineOnItsRow) {
    Open(Numbered("note", 40), Numbered("other", 40));
    Keys(std::string("<F6> h ") + GetParam().keys);
    // Three presses take the demark line from row 12 to 15. Checking after each one finds a slip
    // that a later press could hide.
    for (int press = 0; press < 3; ++press) {
        Keys("<C-F6>");
        ExpectCursorsOnTheirLines();
    }
    EXPECT_EQ(ed.DemarkRow, 15);
    // Which window is active depends on the case, so the lower buffer is found by comparing the
    // cursor's row with the demark row.
    const FileBuffer& lower = WhereY() > ed.DemarkRow ? ed.Buf : ed.SecBuf;
    EXPECT_EQ(Shown(ed.DemarkRow + 1), Text(lower.TopLine));
}

// The lower cursor starts on the second row of its window. One <Up> puts it on the top row, the
// very row the demark line takes with the next press.
const DownCase DownCases[] = {
    {"ActiveOnTop", ""},
    {"ActiveOnTopLowerCursorOnItsTopRow", "<F5> <Up> <F5>"},
    {"ActiveBelow", "<F5>"},
    {"ActiveBelowOnItsTopRow", "<F5> <Up>"},
    {"ActiveBelowFurtherDown", "<F5> <Down> <Down> <Down>"},
};
INSTANTIATE_TEST_SUITE_P(Cursors, DemarkDownKeepsLines, ::testing::ValuesIn(DownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Demark, UpKeepsEachCursorOnItsLine) {
    Open(Numbered("note", 40), Numbered("other", 40));
    // Eight steps down from row 2 put the upper cursor on row 10. Seven presses raise the demark
    // line from 12 to 5, so the upper window has to scroll to keep that line in view. The second
    // script tries a cursor in the lower window.
    for (const char* keys : {"<F6> h <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Down>", "<F5> <Down> <Down>"}) {
        Keys(keys);
        for (int press = 0; press < 7; ++press) {
            Keys("<C-F5>");
            ExpectCursorsOnTheirLines();
            EXPECT_LE(WhereY(), ed.Win.Bottom - 1);
            EXPECT_LE(ed.SecBuf.CursorY, ed.OtherWin.Bottom - 1);
        }
        // Going back to full screen and splitting again returns the demark line to row 12 for the
        // second round.
        Keys("<F6> f <F6> h");
    }
}

struct StoreCase {
    const char* name;
    const char* keys;
};

class WidenedWindow : public Demark, public ::testing::WithParamInterface<StoreCase> {};

// Ctrl+F6 widens a left window scrolled to LineLength past it: the cells right
// of LineLength show nothing and take nothing.
TEST_P(WidenedWindow, StoresNothingPastTheLineLength) {
    std::string full(80, 'a');
    // Twenty presses move the demark line from column 40 to 60.
    const std::string widen = testing::Repeat("<C-F6> ", 20);
    // Widened while active, and widened from the right window while secondary.
    for (const std::string& setup : {widen, "<F5> " + widen + "<F5> "}) {
        Open({full, "b", "c"}, {"x"}, 80);
        // The long line has to be in the left window, hence the <F5> before the split. <End>
        // scrolls to the end of the line, and the steps right then go on into the cells beyond it.
        Keys("<F5> <F6> v <Up> <End> " + setup + testing::Repeat("<Right> ", 30));
        // Without this the keys could land inside the line, and the checks below would prove
        // nothing.
        ASSERT_GT(CursorColumn(), ed.Text.LineLength) << setup;
        Keys(GetParam().keys);
        for (const std::string& line : Lines(ed.Buf)) EXPECT_LE(line.size(), 80u) << setup;
        // Column 80 is left out of the comparison; the 79 characters before it must survive each
        // script.
        EXPECT_EQ(Lines(ed.Buf).front().substr(0, 79), full.substr(0, 79)) << setup;
    }
}

// Several scripts delete or move first and then type x, so that the place where the cursor ends up
// is tried as well.
const StoreCase StoreCases[] = {
    {"Insert", "x y z"},         {"Overwrite", "<Ins> x y z"},  {"Tab", "<Tab> x"},
    {"Enter", "<Enter> <Up>"},   {"Delete", "<Del>"},           {"Backspace", "<BS> x"},
    {"DeleteToEnd", "<C-x> x"},  {"EndThenType", "<End> x"},
};
INSTANTIATE_TEST_SUITE_P(Keys, WidenedWindow, ::testing::ValuesIn(StoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
