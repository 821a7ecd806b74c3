/*
 * Drives Enter through the keyboard and checks the lines, the cursor, the sideways scroll and the
 * screen. In insert mode Enter splits the line at the cursor and carries the indentation down;
 * after <Ins> it goes to the next line and leaves the text alone. The tests open lines, send keys
 * and compare the stored text with the rows shown, as a split has to keep line chain, numbers and
 * window in step. SplitLine is called directly for the mode that opens an empty line.
 */
#include <string>
#include <vector>

#include "core/newline.h"
#include "core/editing_fixture.h"
#include "text/linestore.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using NewLineTest = EditingTest;

TEST_F(NewLineTest, SplitsWithTheIndentationOfTheLineAbove) {
    struct Case {
        std::string line;
        int column;
        std::vector<std::string> lines;
        int cursorColumn;
    };
    // At column 7 of the first line the rest, "c def", gets the four blanks of the line above and
    // the cursor lands behind them, on 5. At column 1 no blanks are added, as the rest brings its
    // own. Three blanks split at column 2 give 3 + 2 = 5 blanks and cursor column 4.
    const Case cases[] = {
        {"    abc def", 5, {"    ", "    abc def"}, 5},
        {"    abc def", 7, {"    ab", "    c def"}, 5},
        {"    abc def", 1, {"", "    abc def"}, 1},
        {"   ", 5, {"   ", "   "}, 1},
        {"   ", 2, {" ", "     "}, 4},
        {"abc", 10, {"abc", ""}, 1},
        {"  abc", 9, {"  abc", "  "}, 3},
        {"", 1, {"", ""}, 1},
    };
    for (const Case& c : cases) {
        Open({c.line, "after"});
        Keys(Repeat("<Right> ", c.column - 1) + "<Enter>");
        std::vector<std::string> expected = c.lines;
        expected.push_back("after");
        EXPECT_EQ(Lines(), expected) << c.line << " at " << c.column;
        EXPECT_EQ(Column(), c.cursorColumn) << c.line << " at " << c.column;
        EXPECT_EQ(CurNumber(), 2);
        EXPECT_EQ(Row(), 2);
        EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), 3);
        EXPECT_TRUE(ed.Buf.Changed);
    }
}

TEST_F(NewLineTest, RedrawsTheWindowAndRenumbers) {
    Open({"ab", "c", "d"});
    Keys("<Right> <Enter>");
    EXPECT_EQ(Shown(1), "a");
    EXPECT_EQ(Shown(2), "b");
    EXPECT_EQ(Shown(3), "c");
    int n = 1;
    for (LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next) EXPECT_EQ(LineNumber(ed.Buf, line), n++);
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), 4);
}

// A split inside a long line's indentation would need more blanks than the line holds.
TEST_F(NewLineTest, IndentationThatDoesNotFitIsCut) {
    // The split at column 3 leaves 78 characters to move, 68 blanks and 10 x. With 70 blanks of
    // indentation they would need 148 places of the 80, so 80 - 78 = 2 blanks go in and the cursor
    // stands behind them on column 3.
    std::string line = std::string(70, ' ') + std::string(10, 'x');
    Open({line}, 80);
    Keys("<Right> <Right> <Enter>");
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  ");
    EXPECT_EQ(lines[1], std::string(70, ' ') + std::string(10, 'x'));
    EXPECT_EQ(Column(), 3);
}

TEST_F(NewLineTest, DeepIndentationScrollsTheCursorIntoTheWindow) {
    Open({std::string(100, ' ') + "abc"}, 160);
    Keys("<End> <Enter>");
    EXPECT_EQ(Lines()[1], std::string(100, ' '));
    EXPECT_EQ(Column(), 101);
    EXPECT_EQ(WhereX(), 80);
    // HOffset is the text column at the window's left edge: 22 + 80 - 1 = 101, the cursor's
    // column, is the last one in view.
    EXPECT_EQ(ed.Buf.HOffset, 22);
}

TEST_F(NewLineTest, OnTheLowestCursorRowTheWindowScrolls) {
    Open(testing::NumberedLines(30));
    Keys(Repeat("<Down> ", 21) + "<Enter>");
    EXPECT_EQ(Row(), 22);
    EXPECT_EQ(TopNumber(), 2);
    EXPECT_EQ(CurNumber(), 23);
    EXPECT_EQ(Shown(21), "");
    EXPECT_EQ(Shown(22), "line 22");
    EXPECT_EQ(Shown(23), "line 23");
}

TEST_F(NewLineTest, ResetsTheSidewaysScroll) {
    Open({std::string(100, 'a')});
    Keys("<End> <Enter>");
    EXPECT_EQ(ed.Buf.HOffset, 1);
    EXPECT_EQ(WhereX(), 1);
}

TEST_F(NewLineTest, WithoutMemoryNothingChanges) {
    // The lines are opened before the heap is used up, since they need room themselves. The Esc
    // after Enter is for the error box; typed into the text it would change the line.
    Open({"abc", "def"});
    while (tk.Heap->LargestFree() > 0) tk.Heap->Allocate(tk.Heap->LargestFree());
    Keys("<Right> <Enter> <Esc>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "def"}));
    EXPECT_FALSE(ed.Buf.Changed);
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Shown(1), "abc");
}

TEST_F(NewLineTest, SplitLineModeOneOpensAnEmptyLineBelow) {
    Open({"abcd"});
    Keys("<Right> <Right>");
    ASSERT_TRUE(SplitLine(SplitMode::OpenBelow));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abcd", ""}));
    EXPECT_EQ(CurNumber(), 2);
    EXPECT_EQ(Row(), 2);
}

using OverwriteEnterTest = EditingTest;

TEST_F(OverwriteEnterTest, MovesToTheStartOfTheNextLine) {
    Open({"abc", "def"});
    Keys("<Ins> <Right> <Right> <Enter>");
    EXPECT_EQ(CurNumber(), 2);
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "def"}));
    EXPECT_FALSE(ed.Buf.Changed);
}

TEST_F(OverwriteEnterTest, OnTheLastLineOnlyGoesToTheFirstColumn) {
    Open({"abc", "def"});
    Keys("<Ins> <Down> <Right> <Enter>");
    EXPECT_EQ(CurNumber(), 2);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), 2);
}

TEST_F(OverwriteEnterTest, ScrollsOnTheLowestRowAndResetsHOffset) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i) lines.push_back(std::string(100, 'a' + i % 26));
    Open(lines);
    Keys("<Ins> " + Repeat("<Down> ", 21) + "<End> <Enter>");
    EXPECT_EQ(ed.Buf.HOffset, 1);
    EXPECT_EQ(Row(), 22);
    EXPECT_EQ(TopNumber(), 2);
    EXPECT_EQ(CurNumber(), 23);
    EXPECT_EQ(Shown(22), lines[22].substr(0, 80));
}

}  // namespace
}  // namespace morvane
