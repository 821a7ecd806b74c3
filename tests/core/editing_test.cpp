/*
 * Plays key scripts to the editor and compares the lines, the cursor and the change flag they
 * leave, for typing, tabs, line deletion and tab expansion. Plain cases stand in tables, whose
 * tests open the text, play the script and then also check that the window shows its lines. Tests
 * of scrolling and of the line limit rest on one relation in the full window: the text column is
 * WhereX() + HOffset - 1, so screen column 80 at HOffset 3 is column 82. The state lives in the
 * global ed, so each case opens its text again before it sends keys.
 */
#include <string>
#include <vector>

#include "core/window.h"
#include "core/editing_fixture.h"
#include "support/test_names.h"
#include "support/window_check.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using TypingTest = EditingTest;

struct TypingCase {
    const char* name;
    std::vector<std::string> before;
    int lineLength;
    std::string keys;
    std::vector<std::string> after;
    int column;
};

class TypingTable : public EditingTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTable, LeavesTheTextAndTheCursor) {
    const TypingCase& c = GetParam();
    Open(c.before, c.lineLength);
    Keys(c.keys);
    EXPECT_EQ(Lines(), c.after);
    EXPECT_EQ(Column(), c.column);
    EXPECT_TRUE(ed.Buf.Changed) << "even a character that did not fit";
    testing::ExpectWindowShowsItsLines(S());
}

const std::string X80 = std::string(80, 'x');

// Six steps right reach column 7, so q needs four blanks after "ab". A full line drops the typed
// character and leaves the cursor alone. A line that becomes full through the typed character
// takes it, but the cursor stays on column 2 as well.
INSTANTIATE_TEST_SUITE_P(
    Edits, TypingTable,
    ::testing::Values(
        TypingCase{"InsertsAtTheCursor", {"xyz", "second"}, 120, "<Right> ab", {"xabyz", "second"}, 4},
        TypingCase{"OverwriteReplaces", {"xyz"}, 120, "<Ins> <Right> ab", {"xab"}, 4},
        TypingCase{"OverwriteGrowsOnlyPastTheEnd", {"xyz"}, 120, "<Ins> <Right> abcd", {"xabcd"}, 6},
        TypingCase{"ControlCharactersAndEscAreTypedAsTheyAre", {""}, 120, "<Esc> <C-a> <C-z>", {"\x1b\x01\x1a"}, 4},
        TypingCase{"FarRightOfTheEndPadsWithBlanks", {"ab"}, 120, Repeat("<Right> ", 6) + "q", {"ab    q"}, 8},
        TypingCase{"FullLineInInsertModeDropsTheCharacter", {X80}, 80, "<Right> a", {X80}, 2},
        TypingCase{"FillingTheLineKeepsTheCursorWhereItTyped", {std::string(79, 'x')}, 80, "<Right> a",
                   {"xa" + std::string(78, 'x')}, 2}),
    testing::ByName());

TEST_F(TypingTest, TogglingShowsTheModeAndSetsTheCursorShape) {
    Open({"x"});
    CursorScanLines lineCursor = S().pc.GetCursorScanLines();
    Keys("<Ins>");
    EXPECT_FALSE(ed.Buf.InsertMode);
    EXPECT_EQ(S().pc.Text(59, 24, 4), "OvrW");
    EXPECT_EQ(S().pc.AttrAt(59, 24), Cfg().MessageAttr);
    CursorScanLines halfBlock = S().pc.GetCursorScanLines();
    // Start and end both belong to the cursor, hence the + 1.
    EXPECT_EQ(halfBlock.end - halfBlock.start + 1, 4);
    Keys("<Ins>");
    EXPECT_TRUE(ed.Buf.InsertMode);
    EXPECT_EQ(S().pc.Text(59, 24, 4), "Isrt");
    // Compared with the shape read before the first toggle, so the second one has to restore it
    // exactly.
    EXPECT_EQ(S().pc.GetCursorScanLines(), lineCursor);
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST_F(TypingTest, RightColumnScrollsTheWindowUntilColumnLineLength) {
    Open({""}, 82);
    // 79 steps reach column 80, the last one on the screen. Typing there moves the cursor on to
    // 81, so the window has to scroll by one.
    Keys(Repeat("<Right> ", 79) + "a");
    EXPECT_EQ(ed.Buf.HOffset, 2);
    EXPECT_EQ(ed.Buf.HOffsetEnd, 82);
    EXPECT_EQ(WhereX(), 80);
    EXPECT_EQ(Column(), 81);
    // These go into columns 81 and 82. As 82 is LineLength, the cursor cannot move on and stays on
    // the c, which the overwriting d then replaces.
    Keys("bc");
    EXPECT_EQ(Lines()[0], std::string(79, ' ') + "abc");
    EXPECT_EQ(ed.Buf.HOffset, 3);
    EXPECT_EQ(WhereX(), 80);
    EXPECT_EQ(Column(), 82);
    Keys("<Ins> d");
    EXPECT_EQ(Lines()[0], std::string(79, ' ') + "abd");
    EXPECT_EQ(Column(), 82);
}

// A window wider than what is left of the line, as Ctrl+F6 leaves a left window
// that was scrolled to its limit: the cells right of column LineLength take
// nothing, and no edit made there lets a line grow beyond LineLength.
TEST_F(TypingTest, RightOfColumnLineLengthNothingIsStored) {
    struct Case {
        std::string keys;
        std::vector<std::string> lines;
        int column;
    };
    // <BS> only moves the cursor, as there is no text to its left to remove. <Del> tries to join
    // the next line: "ab" is padded with blanks up to 80, which leaves no room, so "cd" stays on
    // its own line.
    const Case cases[] = {
        {"z", {"ab", "cd"}, 83},
        {"<Ins> z", {"ab", "cd"}, 83},
        {"<BS>", {"ab", "cd"}, 82},
        {"<C-x>", {"ab", "cd"}, 83},
        {"<Enter>", {"ab", "", "cd"}, 1},
        {"<Del>", {"ab" + std::string(78, ' '), "cd"}, 83},
    };
    for (const Case& c : cases) {
        Open({"ab", "cd"}, 80);
        SetHOffset(5);
        // Screen column 79 at HOffset 5 is text column 79 + 5 - 1 = 83, three beyond the limit.
        PlaceCursor(79, 1);
        ASSERT_EQ(Column(), 83);
        Keys(c.keys);
        EXPECT_EQ(Lines(), c.lines) << c.keys;
        EXPECT_EQ(Column(), c.column) << c.keys;
    }
}

TEST_F(TypingTest, InsertShiftsBlockMarksBehindTheCursor) {
    struct Case {
        int column, startColumn, endColumn;
    };
    // The block covers columns 3 to 5, and marks right of the typed column move. On the same
    // column the end moves but the start does not, so a character typed at 3 becomes part of the
    // block, as does one typed at 5. Typing at 6 moves neither.
    for (Case c : {Case{2, 4, 6}, Case{3, 3, 6}, Case{5, 3, 6}, Case{6, 3, 5}}) {
        Open({"abcdefgh"});
        ed.Text.Block.StartLine = ed.Text.Block.EndLine = ed.Buf.CurLine;
        ed.Text.Block.StartColumn = 3;
        ed.Text.Block.EndColumn = 5;
        Keys(Repeat("<Right> ", c.column - 1) + "x");
        EXPECT_EQ(ed.Text.Block.StartColumn, c.startColumn) << c.column;
        EXPECT_EQ(ed.Text.Block.EndColumn, c.endColumn) << c.column;
    }
}

using TabTest = EditingTest;

TEST_F(TabTest, MovesTabWidthColumnsWithoutTouchingTheText) {
    Open({"abc"});
    Keys("<Tab> <Tab>");
    // Two tabs of 5 go from column 1 to 6 and then 11, beyond the end of "abc" but without padding
    // it.
    EXPECT_EQ(Column(), 11);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST_F(TabTest, NearTheRightEdgeScrollsTheWindowUpToColumnLineLength) {
    Open({"abc"}, 82);
    // 76 steps reach column 77, and a tab of 5 gives 82, which is LineLength. The screen ends at
    // 80, so the window scrolls to HOffset 3 and only the "c" of the text is left in view.
    Keys(Repeat("<Right> ", 76) + "<Tab>");
    EXPECT_EQ(WhereX(), 80);
    EXPECT_EQ(ed.Buf.HOffset, 3);
    EXPECT_EQ(Column(), 82);
    EXPECT_EQ(Shown(1), "c");
    // At the limit a further tab must move neither the cursor nor the window.
    Keys("<Tab>");
    EXPECT_EQ(ed.Buf.HOffset, 3);
    EXPECT_EQ(Column(), 82);
}

struct LineDeleteCase {
    const char* name;
    std::vector<std::string> before;
    std::string keys;
    std::vector<std::string> after;
    int line;  // the cursor's line after
};

class LineDeleteTable : public EditingTest, public ::testing::WithParamInterface<LineDeleteCase> {};

TEST_P(LineDeleteTable, LeavesTheLinesAndTheCursor) {
    const LineDeleteCase& c = GetParam();
    Open(c.before);
    Keys(c.keys);
    EXPECT_EQ(Lines(), c.after);
    EXPECT_EQ(CurNumber(), c.line);
    EXPECT_TRUE(ed.Buf.Changed);
    testing::ExpectWindowShowsItsLines(S());
}

const std::vector<std::string> OneTwoThree = {"one", "two", "three"};

// After a deletion the following line moves up under the cursor, so its number stays 2. The last
// line has none to follow it, so the cursor goes up instead. A buffer keeps at least one line, so
// deleting the only one just empties it.
INSTANTIATE_TEST_SUITE_P(
    Edits, LineDeleteTable,
    ::testing::Values(
        LineDeleteCase{"CtrlXKeepsTheTextLeftOfTheCursor", {"abcdef", "next"}, "<Right> <Right> <C-x>", {"ab", "next"}, 1},
        LineDeleteCase{"CtrlYRemovesTheCurrentLine", OneTwoThree, "<Down> <C-y>", {"one", "three"}, 2},
        LineDeleteCase{"CtrlF2RemovesTheCurrentLine", OneTwoThree, "<Down> <C-F2>", {"one", "three"}, 2},
        LineDeleteCase{"CtrlYOnTheLastLineGoesToTheLineAbove", OneTwoThree, "<C-End> <C-y>", {"one", "two"}, 2},
        LineDeleteCase{"CtrlYEmptiesTheOnlyLine", {"alone"}, "<C-y>", {""}, 1}),
    testing::ByName());

using ExpandTabsTest = EditingTest;

TEST_F(ExpandTabsTest, EachTabReachesTheNextStop) {
    // Stops are 8 columns apart: a tab after 7 characters becomes one blank, but after 8
    // characters it becomes eight.
    Open({"\tx", "1234567\tx", "12345678\tx", "a\tb\tc", "none"});
    Keys("<C-F4>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(8, ' ') + "x", "1234567 x",
                                                 "12345678        x", "a       b       c", "none"}));
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_TRUE(S().pc.Tones().empty());
    // The 9 characters of the name and 19 blanks fill the 28 columns, so no message may be left
    // there.
    EXPECT_EQ(Shown(24).substr(0, 28), std::string("NOTES.TXT") + std::string(19, ' '));
}

TEST_F(ExpandTabsTest, LongLinesKeepTheirTabsAndTheUserIsTold) {
    // The tab after 72 characters would fill the line to exactly 80, and reaching LineLength
    // already counts as too long. The short second line must still be expanded.
    std::string nearlyFull = std::string(72, 'x') + "\t";
    Open({nearlyFull, "\ty"}, 80);
    Keys("<C-F4>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{nearlyFull, std::string(8, ' ') + "y"}));
    EXPECT_EQ(S().pc.Tones().size(), 2u);
    // The last pause is the one that holds the message; afterwards the file name has to be back on
    // row 24.
    EXPECT_EQ(S().pc.Delays().back(), Cfg().MessagePause);
    EXPECT_EQ(S().Row(24).substr(0, 9), "NOTES.TXT");
}

// The change flag depends on a tab being replaced, not on the key being pressed.
TEST_F(ExpandTabsTest, AFileWithoutTabsIsNotChanged) {
    Open({"plain", "text"});
    Keys("<C-F4>");
    EXPECT_FALSE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
