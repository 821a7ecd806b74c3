// The block operations on one file, as a table: the file, where F9 S and F9 E
// were pressed, the cursor, the mode and the keys after F9, then the text and
// the block after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window.h"
#include "block/block_fixture.h"
#include "text/numbering.h"

namespace morvane {
namespace {

// Drives the F9 block commands through real key scripts and compares the resulting lines and marks
// with a table row. The first suite opens the row's file, marks the block, moves the cursor, sets
// the mode and only then presses F9 with the rest of the keys. A separate test copies 300 lines to
// exercise numbering and screen colour. The last suite writes the marks, the window's top and the
// cursor straight into the editor state, then deletes whole lines with F9 D and checks where
// window and cursor end up.
enum class Mode { Insert, Overwrite };

// Lines and columns count from 1. An empty start or end in a row stands for a key that is not
// pressed, which gives the rows without a valid block.
struct BlockCase {
    const char* name;
    std::vector<std::string> file;
    // The end is the place just after the block's last character. S on column 5 and E on column 11
    // of "0123456789abcdef" take columns 5 to 10, "456789".
    Spot start, end;  // where F9 S and F9 E are pressed
    Spot cursor;
    Mode mode;
    const char* keys;  // after F9
    std::vector<std::string> text;
    MarksSeen after;
    // Rows about overflow set 80, so that short texts are enough to make a line split.
    int lineLength = 120;
};

// The lengths are chosen around a limit of 80. Deleting "XY", the line break and "Z" would join 70
// a's and 70 b's, so 10 b's go up and 60 stay below. These strings must stand above the table,
// which is built from them when the program starts.
const std::string A70(70, 'a'), B70(70, 'b'), X75(75, 'x'), A76(76, 'a');

// A copy or move is refused from the block's first character up to its last, while the place just
// after it is allowed. Overwrite mode replaces text only for a block within one line; a block over
// lines is inserted. Moves also correct the target for the text taken away: in "ab XY cd" the
// cursor on column 9 becomes column 7 once "XY" is gone, so the marks are 7 and 8. A left shift
// takes a blank standing before the start column, so a start on column 1 leaves its line alone.
const BlockCase Cases[] = {
    // Copy
    {"CopyWithinLineToAnotherLine", {"0123456789abcdef", "XYZ"}, {1, 5}, {1, 11}, {2, 1}, Mode::Insert, "c",
     {"0123456789abcdef", "456789XYZ"}, {2, 1, 2, 6}},
    {"CopyPadsAShortLineToTheCursor", {"abc", "x"}, {1, 1}, {1, 3}, {2, 4}, Mode::Insert, "c",
     {"abc", "x  ab"}, {2, 4, 2, 5}},
    {"CopyOverLinesSplitsTheCursorLine", {"12345", "abc", "xyz", "END"}, {1, 4}, {2, 3}, {4, 2}, Mode::Insert, "c",
     {"12345", "abc", "xyz", "E45", "abND"}, {4, 2, 5, 2}},
    {"CopyLeftOfTheStartOnTheStartLine", {"aaaa", "bbbb", "cccc"}, {1, 3}, {3, 2}, {1, 2}, Mode::Insert, "c",
     {"aaa", "bbbb", "caaa", "bbbb", "cccc"}, {1, 2, 3, 1}},
    {"CopyRightOfTheEndOnTheEndLine", {"aaaa", "bbbb", "cccc"}, {1, 3}, {3, 2}, {3, 2}, Mode::Insert, "c",
     {"aaaa", "bbbb", "caa", "bbbb", "cccc"}, {3, 2, 5, 1}},
    {"CopyIntoANearlyFullLineSplitsIt", {"ABCDEFGHIJ", X75}, {1, 1}, {1, 11}, {2, 5}, Mode::Insert, "c",
     {"ABCDEFGHIJ", "xxxx" "ABCDEFGHIJ" + std::string(66, 'x'), "xxxxx"}, {2, 5, 2, 14}, 80},
    {"CopyEndingPastTheLineLengthEndsOnTheNewLine", {"ABCDEFGHIJ", X75}, {1, 1}, {1, 11}, {2, 75}, Mode::Insert,
     "c", {"ABCDEFGHIJ", std::string(74, 'x') + "ABCDEF", "GHIJx"}, {2, 75, 3, 4}, 80},
    {"OverwriteCopyReplacesAsManyCharacters", {"abcdefgh", "12345678"}, {1, 2}, {1, 5}, {2, 3}, Mode::Overwrite,
     "c", {"abcdefgh", "12bcd678"}, {2, 3, 2, 5}},
    {"OverwriteCopyPastTheLineEndReplacesWhatThereIs", {"abcdefgh", "123"}, {1, 2}, {1, 5}, {2, 2}, Mode::Overwrite,
     "c", {"abcdefgh", "1bcd"}, {2, 2, 2, 4}},
    {"OverwriteCopyOverlappingItsOwnBlockReadsItFirst", {"abcdefgh"}, {1, 3}, {1, 6}, {1, 2}, Mode::Overwrite, "c",
     {"acdeefgh"}, {1, 2, 1, 4}},
    {"OverLinesCopyInsertsInOverwriteModeToo", {"ab", "cd", "ef"}, {1, 2}, {2, 2}, {3, 2}, Mode::Overwrite, "c",
     {"ab", "cd", "eb", "cf"}, {3, 2, 4, 1}},
    // Refusals and blocks that are not valid
    {"CopyOnTheStartLineAtTheStartIsRefused", {"aaaa", "bbbb", "cccc"}, {1, 3}, {3, 2}, {1, 3}, Mode::Insert, "c",
     {"aaaa", "bbbb", "cccc"}, {}},
    {"CopyInAMiddleLineIsRefused", {"aaaa", "bbbb", "cccc"}, {1, 3}, {3, 2}, {2, 1}, Mode::Insert, "m",
     {"aaaa", "bbbb", "cccc"}, {}},
    {"CopyOnTheEndLineUpToTheEndIsRefused", {"aaaa", "bbbb", "cccc"}, {1, 3}, {3, 2}, {3, 1}, Mode::Insert, "c",
     {"aaaa", "bbbb", "cccc"}, {}},
    {"CopyInsideALineBlockIsRefused", {"abcdef", "x"}, {1, 2}, {1, 5}, {1, 4}, Mode::Insert, "m",
     {"abcdef", "x"}, {}},
    {"CopyJustRightOfALineBlockIsAllowed", {"abcdef"}, {1, 2}, {1, 4}, {1, 4}, Mode::Insert, "c",
     {"abcbcdef"}, {1, 4, 1, 5}},
    {"MoveOnTheStartLineRightOfTheStartIsRefused", {"aaaa", "bbbb", "cccc"}, {1, 3}, {3, 2}, {1, 4}, Mode::Insert,
     "m", {"aaaa", "bbbb", "cccc"}, {}},
    {"NoBlockDeleteDoesNothing", {"abc", "def"}, {}, {}, {2, 2}, Mode::Insert, "d", {"abc", "def"}, {}},
    {"NoBlockCopyDoesNothing", {"abc", "def"}, {}, {}, {2, 2}, Mode::Insert, "c", {"abc", "def"}, {}},
    {"NoBlockMoveDoesNothing", {"abc", "def"}, {}, {}, {2, 2}, Mode::Insert, "m", {"abc", "def"}, {}},
    {"NoBlockShiftDoesNothing", {" abc", "def"}, {}, {}, {1, 1}, Mode::Insert, "<Left>", {" abc", "def"}, {}},
    {"EndBeforeStartIsNoBlock", {"abc", "def"}, {2, 2}, {1, 2}, {1, 1}, Mode::Insert, "d", {"abc", "def"}, {}},
    {"StartAloneIsNoBlock", {"abc", "def"}, {1, 2}, {}, {2, 1}, Mode::Insert, "c", {"abc", "def"}, {}},
    {"OtherKeyDoesNothing", {"abc", "def"}, {1, 1}, {1, 3}, {2, 1}, Mode::Insert, "x", {"abc", "def"}, {1, 1, 1, 2}},
    // Delete
    {"DeleteWithinLine", {"abcdef"}, {1, 2}, {1, 5}, {1, 1}, Mode::Insert, "d", {"aef"}, {}},
    {"DeleteEndingAtALineBreakJoinsTheLaterLine", {"abcdef", "ghij", "klm"}, {1, 3}, {3, 1}, {1, 1}, Mode::Insert,
     "d", {"abklm"}, {}},
    {"DeleteWholeLinesMovesTheNextLineUp", {"l1", "l2", "l3", "l4", "l5", "l6", "l7"}, {3, 1}, {6, 1}, {1, 1},
     Mode::Insert, "d", {"l1", "l2", "l6", "l7"}, {}},
    {"DeleteTheWholeFileLeavesOneEmptyLine", {"one", "two", "three"}, {1, 1}, {3, 6}, {2, 2}, Mode::Insert, "d",
     {""}, {}},
    // A start line left empty goes with the block.
    {"DeleteFromTheFirstLine", {"one", "two", "three"}, {1, 1}, {2, 4}, {3, 1}, Mode::Insert, "d", {"three"}, {}},
    {"DeleteToTheLastLine", {"one", "two", "three"}, {2, 1}, {3, 6}, {3, 3}, Mode::Insert, "d", {"one"}, {}},
    {"DeleteKeepsTheStartLineWithText", {"one", "two", "three"}, {1, 2}, {2, 4}, {3, 1}, Mode::Insert, "d",
     {"o", "three"}, {}},
    {"DeleteWhoseJoinedLineIsTooLongKeepsTheRest", {A70 + "XY", "Z" + B70}, {1, 71}, {2, 2}, {1, 1}, Mode::Insert,
     "d", {A70 + std::string(10, 'b'), std::string(60, 'b')}, {}, 80},
    // Move, with the corrections of the marks
    {"MoveLeftOnItsLineInInsertMode", {"one two three"}, {1, 9}, {1, 14}, {1, 5}, Mode::Insert, "m",
     {"one threetwo "}, {1, 5, 1, 9}},
    {"MoveLeftOnItsLineInOverwriteMode", {"one two three"}, {1, 9}, {1, 14}, {1, 5}, Mode::Overwrite, "m",
     {"one three"}, {1, 5, 1, 9}},
    {"MoveOverlappingItsOwnBlockInOverwriteMode", {"abcdefgh"}, {1, 3}, {1, 6}, {1, 2}, Mode::Overwrite, "m",
     {"acdefgh"}, {1, 2, 1, 4}},
    {"MoveRightOnItsLine", {"ab XY cd"}, {1, 4}, {1, 6}, {1, 9}, Mode::Insert, "m", {"ab  cdXY"}, {1, 7, 1, 8}},
    {"MoveOntoTheEndLineRightOfTheEnd", {"aaXX", "YYbb"}, {1, 3}, {2, 3}, {2, 5}, Mode::Insert, "m",
     {"aabbXX", "YY"}, {1, 5, 2, 2}},
    {"MoveOntoTheStartLineLeftOfTheStart", {"abXX", "YYcd"}, {1, 3}, {2, 3}, {1, 1}, Mode::Insert, "m",
     {"XX", "YYabcd"}, {1, 1, 2, 2}},
    {"MoveOntoTheStartLineWhoseLineSplits", {A76 + "XX", "YYYYcd"}, {1, 77}, {2, 5}, {1, 1}, Mode::Insert, "m",
     {"XX", "YYYY" + A76, "cd"}, {1, 1, 2, 4}, 80},
    {"MoveToAnotherPlace", {"12345", "abc", "xyz", "END"}, {1, 4}, {2, 3}, {4, 2}, Mode::Insert, "m",
     {"123c", "xyz", "E45", "abND"}, {3, 2, 4, 2}},
    {"MoveUpwards", {"top", "12345", "abc"}, {2, 2}, {3, 2}, {1, 2}, Mode::Insert, "m",
     {"t2345", "aop", "1bc"}, {1, 2, 2, 1}},
    // Shift
    {"ShiftRightSkipsEmptyLines", {"ab", "", "cd"}, {1, 1}, {3, 3}, {1, 1}, Mode::Insert, "<Right> <Esc>",
     {" ab", "", " cd"}, {1, 2, 3, 3}},
    {"ShiftRightThreeTimes", {"ab", "cd"}, {1, 1}, {2, 3}, {1, 1}, Mode::Insert, "<Right> <Right> <Right> <Esc>",
     {"   ab", "   cd"}, {1, 4, 2, 5}},
    {"ShiftLeftOnlyWhereABlankLeads", {"  ab", "cd", " ef"}, {1, 3}, {3, 4}, {1, 1}, Mode::Insert, "<Left> <Esc>",
     {" ab", "cd", "ef"}, {1, 2, 3, 2}},
    {"ShiftLeftKeepsEndColumnZero", {" a", " b", " c"}, {1, 1}, {3, 1}, {1, 1}, Mode::Insert, "<Left> <Esc>",
     {" a", "b", "c"}, {1, 1, 3, 0}},
    {"ShiftRightKeepsEndColumnZero", {"a", "b", "c"}, {1, 1}, {3, 1}, {1, 1}, Mode::Insert, "<Right> <Esc>",
     {" a", " b", " c"}, {1, 2, 3, 0}},
    {"ShiftWithinLineMovesBothColumns", {"ab cd ef"}, {1, 4}, {1, 6}, {1, 1}, Mode::Insert, "<Left> <Left> <Esc>",
     {"abcd ef"}, {1, 3, 1, 4}},
    {"ShiftLeavesFullLines", {std::string(80, 'f'), "g"}, {1, 1}, {2, 2}, {1, 1}, Mode::Insert, "<Right> <Esc>",
     {std::string(80, 'f'), " g"}, {1, 1, 2, 2}, 80},
};

// BlockTest is a plain fixture, also used by TEST_F below, so the parameter comes in through a
// second base.
class BlockOperationTest : public BlockTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockOperationTest, GivesTheTextAndTheMarks) {
    const BlockCase& c = GetParam();
    Open(c.file, c.lineLength);
    Mark(c.start, c.end);
    // The cursor is placed after the marking, because S and E are pressed at other spots and the
    // operation acts where the cursor stands last.
    Keys(GoTo(c.cursor));
    // Rows in insert mode press nothing, so they rely on the editor starting in insert mode.
    if (c.mode == Mode::Overwrite) Keys("<Ins>");
    // F9 and its answer go in as one script. The shift rows with a valid block end with Esc, which
    // closes the shifting before the text is read.
    Keys(std::string("<F9> ") + c.keys);
    EXPECT_EQ(Lines(), c.text);
    EXPECT_EQ(ShownMarks(), c.after);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BlockOperationTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// More lines than a renumbering does at once: the copy shows marked on the
// screen it leaves, and the file is numbered through.
TEST_F(BlockTest, LongCopyIsNumberedAndShownMarked) {
    std::vector<std::string> file;
    for (int n = 1; n <= 400; ++n) file.push_back("line " + std::to_string(n));
    Open(file);
    Mark({50, 1}, {350, 1});
    Keys(GoTo({1, 1}) + "<F9> c");
    EXPECT_EQ(ShownMarks(), (MarksSeen{1, 1, 301, 0}));
    // 400 lines and 300 copied ones; the last line's number is right only if the numbering reached
    // the end of the chain.
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), 700);
    EXPECT_EQ(S().pc.AttrAt(1, 2), Cfg().BlockAttr) << "a line inside the copy";
    EXPECT_EQ(S().pc.Text(1, 2, 7), "line 51");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Deleting whole lines a..b of a 40-line file (F9 S on column 1 of a, F9 E
// after the end of b) with the window's top and the cursor given: where the
// window and the cursor are after it.
struct DeleteCursorCase {
    const char* name;
    // Both ends are counted in: 8 and 12 delete five lines.
    int first, last;        // the lines deleted
    int top, line, column;  // the window's top line, the cursor's line and column
    int topAfter, lineAfter, rowAfter, columnAfter;
};

const DeleteCursorCase DeleteCursorCases[] = {
    {"CursorInTheRunGoesToTheLineBefore", 8, 12, 1, 10, 3, 1, 7, 7, 3},
    {"CursorAfterTheRunKeepsItsLine", 8, 12, 1, 15, 3, 1, 10, 10, 3},
    {"CursorBeforeTheRunStays", 8, 12, 1, 4, 3, 1, 4, 4, 3},
    {"TopInTheRunGoesToTheLineBefore", 8, 15, 10, 12, 3, 7, 7, 1, 1},
    {"RunFromLineOneWithTheTopInIt", 1, 6, 3, 5, 3, 1, 1, 1, 1},
    {"RunFromLineOneBelowTheTop", 1, 5, 10, 12, 3, 5, 7, 3, 3},
    {"RunToTheEndWithTheTopInIt", 30, 40, 35, 38, 3, 29, 29, 1, 1},
    {"WholeFile", 1, 40, 20, 25, 3, 1, 1, 1, 1},
};

class DeleteCursorTest : public BlockTest, public ::testing::WithParamInterface<DeleteCursorCase> {};

TEST_P(DeleteCursorTest, PlacesTheWindowAndTheCursor) {
    const DeleteCursorCase& c = GetParam();
    std::vector<std::string> file;
    for (int n = 1; n <= 40; ++n) file.push_back("line " + std::to_string(n));
    Open(file);
    // The marks are written directly, so that no key press moves the window or the cursor away
    // from the places the row asks for.
    BlockMarks& b = ed.Text.Block;
    b.StartLine = Line(c.first);
    b.StartColumn = 1;
    b.EndLine = Line(c.last);
    // The stored end column is counted in, so the line's length takes in its last character.
    b.EndColumn = b.EndLine->length;
    b.StartFile = b.EndFile = ed.Buf.Identity;
    ed.Buf.BlockMarked = true;
    ed.Buf.TopLine = Line(c.top);
    ed.Buf.CurLine = Line(c.line);
    PlaceCursor(ed.Win.Left + c.column, ed.Win.Top + c.line - c.top);
    Keys("<F9> d");
    // Deleting everything leaves one empty line, so that row expects 1 where the subtraction would
    // give 0. Deleting 8 to 12 leaves 35.
    EXPECT_EQ(static_cast<int>(Lines().size()), c.first == 1 && c.last == 40 ? 1 : 40 - (c.last - c.first + 1));
    EXPECT_EQ(TopNumber(), c.topAfter);
    EXPECT_EQ(CurNumber(), c.lineAfter);
    EXPECT_EQ(Row(), c.rowAfter);
    EXPECT_EQ(Column(), c.columnAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, DeleteCursorTest, ::testing::ValuesIn(DeleteCursorCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
