#include <string>
#include <vector>

#include "core/editing_fixture.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using TypingTest = EditingTest;

TEST_F(TypingTest, InsertsAtTheCursorAndRedrawsTheRow) {
    Open({"xyz", "second"});
    Keys("<Right> ab");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"xabyz", "second"}));
    EXPECT_EQ(Shown(1), "xabyz");
    EXPECT_EQ(Column(), 4);
    EXPECT_TRUE(ed.Buf.Changed);
}

TEST_F(TypingTest, OverwriteReplacesAndGrowsOnlyPastTheEnd) {
    Open({"xyz"});
    Keys("<Ins> <Right> ab");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"xab"}));
    Keys("cd");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"xabcd"}));
    EXPECT_EQ(Column(), 6);
}

TEST_F(TypingTest, TogglingShowsTheModeAndSetsTheCursorShape) {
    Open({"x"});
    CursorScanLines lineCursor = S().pc.GetCursorScanLines();
    Keys("<Ins>");
    EXPECT_FALSE(ed.Buf.InsertMode);
    EXPECT_EQ(S().pc.Text(59, 24, 4), "OvrW");
    EXPECT_EQ(S().pc.AttrAt(59, 24), Cfg().MessageAttr);
    CursorScanLines halfBlock = S().pc.GetCursorScanLines();
    EXPECT_EQ(halfBlock.end - halfBlock.start + 1, 4);
    Keys("<Ins>");
    EXPECT_TRUE(ed.Buf.InsertMode);
    EXPECT_EQ(S().pc.Text(59, 24, 4), "Isrt");
    EXPECT_EQ(S().pc.GetCursorScanLines(), lineCursor);
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST_F(TypingTest, ControlCharactersAndEscAreTypedAsTheyAre) {
    Open({""});
    Keys("<Esc> <C-a> <C-z>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\x1b\x01\x1a"}));
}

TEST_F(TypingTest, FarRightOfTheEndPadsWithBlanks) {
    Open({"ab"});
    Keys(Repeat("<Right> ", 6) + "q");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab    q"}));
}

TEST_F(TypingTest, FullLineInInsertModeDropsTheCharacterButCountsAsChange) {
    Open({std::string(80, 'x')}, 80);
    Keys("<Right> a");
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(80, 'x')}));
    EXPECT_EQ(Column(), 2);
    EXPECT_TRUE(ed.Buf.Changed);
}

TEST_F(TypingTest, FillingTheLineKeepsTheCursorWhereItTyped) {
    Open({std::string(79, 'x')}, 80);
    Keys("<Right> a");
    EXPECT_EQ(Lines()[0], "xa" + std::string(78, 'x'));
    EXPECT_EQ(Column(), 2);
}

TEST_F(TypingTest, RightColumnScrollsTheWindowUntilColumnLineLength) {
    Open({""}, 82);
    Keys(Repeat("<Right> ", 79) + "a");
    EXPECT_EQ(ed.Buf.HOffset, 2);
    EXPECT_EQ(ed.Buf.HOffsetEnd, 82);
    EXPECT_EQ(WhereX(), 80);
    EXPECT_EQ(Column(), 81);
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
        GotoXY(79, 1);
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
    for (Case c : {Case{2, 4, 6}, Case{3, 3, 6}, Case{5, 3, 6}, Case{6, 3, 5}}) {
        Open({"abcdefgh"});
        ed.Block.StartLine = ed.Block.EndLine = ed.Buf.CurLine;
        ed.Block.StartColumn = 3;
        ed.Block.EndColumn = 5;
        Keys(Repeat("<Right> ", c.column - 1) + "x");
        EXPECT_EQ(ed.Block.StartColumn, c.startColumn) << c.column;
        EXPECT_EQ(ed.Block.EndColumn, c.endColumn) << c.column;
    }
}

using TabTest = EditingTest;

TEST_F(TabTest, MovesTabWidthColumnsWithoutTouchingTheText) {
    Open({"abc"});
    Keys("<Tab> <Tab>");
    EXPECT_EQ(Column(), 11);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST_F(TabTest, NearTheRightEdgeScrollsTheWindowUpToColumnLineLength) {
    Open({"abc"}, 82);
    Keys(Repeat("<Right> ", 76) + "<Tab>");
    EXPECT_EQ(WhereX(), 80);
    EXPECT_EQ(ed.Buf.HOffset, 3);
    EXPECT_EQ(Column(), 82);
    EXPECT_EQ(Shown(1), "c");
    Keys("<Tab>");
    EXPECT_EQ(ed.Buf.HOffset, 3);
    EXPECT_EQ(Column(), 82);
}

using LineDeleteTest = EditingTest;

TEST_F(LineDeleteTest, CtrlXKeepsTheTextLeftOfTheCursor) {
    Open({"abcdef", "next"});
    Keys("<Right> <Right> <C-x>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "next"}));
    EXPECT_EQ(Shown(1), "ab");
    EXPECT_TRUE(ed.Buf.Changed);
}

TEST_F(LineDeleteTest, CtrlYAndCtrlF2RemoveTheCurrentLine) {
    for (const char* key : {"<C-y>", "<C-F2>"}) {
        Open({"one", "two", "three"});
        Keys(std::string("<Down> ") + key);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "three"})) << key;
        EXPECT_EQ(CurNumber(), 2);
        EXPECT_EQ(Shown(2), "three");
        EXPECT_TRUE(ed.Buf.Changed);
    }
}

TEST_F(LineDeleteTest, TheOnlyLineIsEmptied) {
    Open({"alone"});
    Keys("<C-y>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{""}));
    EXPECT_EQ(CurNumber(), 1);
}

using ExpandTabsTest = EditingTest;

TEST_F(ExpandTabsTest, EachTabReachesTheNextStop) {
    Open({"\tx", "1234567\tx", "12345678\tx", "a\tb\tc", "none"});
    Keys("<C-F4>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(8, ' ') + "x", "1234567 x",
                                                 "12345678        x", "a       b       c", "none"}));
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_TRUE(S().pc.Tones().empty());
    EXPECT_EQ(Shown(24).substr(0, 28), std::string("NOTES.TXT") + std::string(19, ' '));
}

TEST_F(ExpandTabsTest, LongLinesKeepTheirTabsAndTheUserIsTold) {
    std::string nearlyFull = std::string(72, 'x') + "\t";
    Open({nearlyFull, "\ty"}, 80);
    Keys("<C-F4>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{nearlyFull, std::string(8, ' ') + "y"}));
    EXPECT_EQ(S().pc.Tones().size(), 2u);
    EXPECT_EQ(S().pc.Delays().back(), Cfg().MessagePause);
    EXPECT_EQ(S().Row(24).substr(0, 9), "NOTES.TXT");
}

TEST_F(ExpandTabsTest, AFileWithoutTabsIsNotChanged) {
    Open({"plain", "text"});
    Keys("<C-F4>");
    EXPECT_FALSE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
