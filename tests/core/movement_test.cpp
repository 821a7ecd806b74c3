/*
 * Opens a file in a Session, runs a script of keys and compares where the window and the cursor
 * end, then checks that the screen shows the lines the buffer says it does. Tables cover the plain
 * moves, End, the word moves, the back tab and the locked second window, while single tests follow
 * scrolling, a narrow window and the drawing held back for waiting keys. The editor's state is
 * global and stays after a run, so a later script in the same test goes on from where the one
 * before stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "app/dispatch.h"
#include "core/editor.h"
#include "core/window.h"
#include "support/chains.h"
#include "support/session.h"
#include "support/test_names.h"
#include "support/text.h"
#include "support/window_check.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::ExpectWindowShowsItsLines;
using testing::NumberedLines;
using testing::OpenSecondFile;
using testing::Repeat;
using testing::Session;

// top and cur are line numbers, x and y are screen cells, and hoffset is the first column shown.
// In a window of full width the cursor's column is hoffset + x - 1, so x 80 at offset 41 is column
// 120.
struct Place {
    int top, cur, x, y, hoffset;
    bool operator==(const Place&) const = default;
};

// Lets the test library print a place by its fields when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "{top " << p.top << ", cur " << p.cur << ", x " << p.x << ", y " << p.y
               << ", hoffset " << p.hoffset << "}";
}

// The cursor is read from the terminal and the rest from the buffer, so a move that updates only
// one of the two is noticed.
Place Now(const Session& s) {
    return {LineNumber(ed.Buf, ed.Buf.TopLine), LineNumber(ed.Buf, ed.Buf.CurLine), s.pc.CursorX(), s.pc.CursorY(),
            ed.Buf.HOffset};
}

// A file of numbered lines, the keys to run from its first line, and the place they must lead to.
struct MoveCase {
    const char* name;
    int lines;
    std::string keys;
    Place expected;
};

class MoveTable : public ::testing::TestWithParam<MoveCase> {};

// The place alone could be right over a stale screen, so the rows are compared with the lines as
// well.
TEST_P(MoveTable, EndsAtPlaceWithWindowShowingItsLines) {
    const MoveCase& c = GetParam();
    Session s;
    s.Open(NumberedLines(c.lines));
    s.Run(c.keys);
    EXPECT_EQ(Now(s), c.expected);
    ExpectWindowShowsItsLines(s);
}

// The window has 23 rows, but the cursor goes no lower than row 22 and a page is 22 lines, so one
// PgDn takes the top from 1 to 23. The last page of 100 lines starts at 78. Once the cursor is on
// the last line, Down still scrolls and the cursor climbs with its line: with 30 lines, the top
// goes from 9 to 11 and the row from 22 to 20.
INSTANTIATE_TEST_SUITE_P(
    Movement, MoveTable,
    ::testing::Values(
        MoveCase{"UpOnLineOne", 50, "<Up>", {1, 1, 1, 1, 1}},
        MoveCase{"DownKeepsColumnPastLineEnd", 50, Repeat("<Right> ", 9) + "<Down> <Down>", {1, 3, 10, 3, 1}},
        MoveCase{"DownToLowestCursorRow", 50, Repeat("<Down> ", 21), {1, 22, 1, 22, 1}},
        MoveCase{"DownScrollsAtRowBottomLessOne", 50, "<C-End> <Down> <Down>", {3, 24, 1, 22, 1}},
        MoveCase{"UpScrollsAtTopRow", 50, "<C-End> <Down> <Down> <C-Home> <Up>", {2, 2, 1, 1, 1}},
        MoveCase{"UpAtTopRowOfLineOne", 50, "<C-Home> <Up> <Up>", {1, 1, 1, 1, 1}},
        MoveCase{"DownOnLastLineFollowsIt", 30, "<C-PgDn> <C-End> <Down> <Down> <Down>", {11, 30, 1, 20, 1}},
        MoveCase{"DownStopsWhenLastLineOnTop", 30, "<C-PgDn> <C-End> " + Repeat("<Down> ", 30), {30, 30, 1, 1, 1}},
        MoveCase{"PageDownKeepsRowAndColumn", 100, "<Down> <Down> <Right> <Right> <PgDn>", {23, 25, 3, 3, 1}},
        MoveCase{"PageDownThenUp", 100, "<Down> <PgDn> <PgDn> <PgUp>", {23, 24, 1, 2, 1}},
        MoveCase{"PageUpOnFirstPageStays", 100, "<Down> <Down> <Down> <Down> <PgUp>", {1, 5, 1, 5, 1}},
        MoveCase{"PageUpStopsAtLineOne", 100, Repeat("<Down> ", 4) + "<PgDn> " + Repeat("<Up> ", 7) + Repeat("<Down> ", 4) + "<PgUp>", {1, 5, 1, 5, 1}},
        MoveCase{"PageDownCursorFollowsLastLine", 100, "<Down> <Down> <Down> <Down> <PgDn> <PgDn> <PgDn> <PgDn> <PgDn>", {100, 100, 1, 1, 1}},
        MoveCase{"PageDownOnLastLineOnTop", 30, "<PgDn> <PgDn> <PgDn>", {30, 30, 1, 1, 1}},
        MoveCase{"WindowBottom", 100, "<Right> <PgDn> <C-End>", {23, 44, 2, 22, 1}},
        MoveCase{"WindowBottomShortFile", 5, "<Right> <C-End>", {1, 5, 2, 5, 1}},
        MoveCase{"WindowTop", 100, "<Right> <PgDn> <C-End> <C-Home>", {23, 23, 2, 1, 1}},
        MoveCase{"FileLastPage", 100, "<Right> <Down> <C-PgDn>", {78, 78, 1, 1, 1}},
        MoveCase{"FileLastPageShortFile", 10, "<Down> <Down> <C-PgDn>", {1, 1, 1, 1, 1}},
        MoveCase{"FileStart", 100, "<PgDn> <PgDn> <Down> <Right> <C-PgUp>", {1, 1, 1, 1, 1}}),
    testing::ByName());

// The cells around column 70 lie right of the short lines, so a mark there tells a moved screen
// from a redrawn one.
TEST(Movement, OneRowScrollMovesTheScreenInsteadOfRedrawing) {
    Session s;
    s.Open(NumberedLines(50));
    s.Run("<C-End>");
    // A mark that only a scroll of the screen (not a redraw) carries along.
    s.pc.At(70, 10).ch = '*';
    s.Run("<Down>");
    // The text went up by one row and took the mark from row 10 to row 9.
    EXPECT_EQ(s.pc.At(70, 9).ch, '*');
    EXPECT_EQ(s.Shown(23), "line 24");
    s.pc.At(70, 9).ch = '#';
    // Control-Home puts the cursor on the top row, so that Up has to scroll down by one and the
    // new mark moves from row 9 to 10.
    s.Run("<C-Home> <Up>");
    EXPECT_EQ(s.pc.At(70, 10).ch, '#');
    EXPECT_EQ(s.Shown(1), "line 1");
    EXPECT_EQ(s.Shown(2), "line 2");
}

TEST(Movement, DownOnLastLineLeavesBottomRowBlank) {
    Session s;
    s.Open(NumberedLines(30));
    s.Run("<C-PgDn> <C-End> <Down>");
    EXPECT_EQ(Now(s), (Place{9, 30, 1, 22, 1}));
    EXPECT_EQ(s.Shown(22), "line 30");
    EXPECT_EQ(s.Shown(23), "");
    EXPECT_EQ(s.pc.AttrAt(1, 23), Cfg().TextAttr);
}

// A line of 120 characters: each the last digit of its column.
std::string WideLine() {
    std::string line;
    for (int c = 1; c <= 120; ++c) line.push_back(static_cast<char>('0' + c % 10));
    return line;
}

// Follows the cursor to the right limit and back. At the window's edge each further step changes
// the offset, and inside the window only x changes.
TEST(Movement, SidewaysScrollOneColumnPerStepUpToLineLength) {
    Session s;
    s.Open({WideLine(), "short"});
    s.Run(Repeat("<Right> ", 80));
    // Eighty steps from column 1 lead to column 81, which is x 80 at offset 2.
    EXPECT_EQ(Now(s), (Place{1, 1, 80, 1, 2}));
    // The first column to the right of the window, offset 2 plus the width of 80.
    EXPECT_EQ(ed.Buf.HOffsetEnd, 82);
    EXPECT_EQ(s.Shown(1), WideLine().substr(1, 80));
    EXPECT_EQ(s.Shown(2), "hort");
    // Forty-five more steps would pass column 120, so the last ones do nothing and the offset
    // stops at 41.
    s.Run(Repeat("<Right> ", 45));
    EXPECT_EQ(Now(s), (Place{1, 1, 80, 1, 41}));
    EXPECT_EQ(CursorColumn(), 120);
    EXPECT_EQ(s.Shown(2), "");
    // Exactly enough to cross the window without scrolling; the next two steps lower the offset to
    // 39.
    s.Run(Repeat("<Left> ", 79));
    EXPECT_EQ(Now(s), (Place{1, 1, 1, 1, 41}));
    s.Run("<Left> <Left>");
    EXPECT_EQ(Now(s), (Place{1, 1, 1, 1, 39}));
    ExpectWindowShowsItsLines(s);
    s.Run("<Home>");
    EXPECT_EQ(Now(s), (Place{1, 1, 1, 1, 1}));
    ExpectWindowShowsItsLines(s);
    // In column 1 at offset 1 there is nothing further left, and the cursor stays.
    s.Run("<Left>");
    EXPECT_EQ(Now(s), (Place{1, 1, 1, 1, 1}));
}

// A line, a starting column given in steps to the right, and the length, cursor and offset that
// End must leave.
struct LineEndCase {
    const char* name;
    std::string line;
    int rightPresses;  // before End, to set the cursor and offset
    int length, x, hoffset;
};

class LineEndTable : public ::testing::TestWithParam<LineEndCase> {};

// End removes trailing blanks from the line before it places the cursor, so the length is checked
// along with the position.
TEST_P(LineEndTable, StripsBlanksAndPlacesCursor) {
    const LineEndCase& c = GetParam();
    Session s;
    s.Open({c.line, "next"});
    s.Run(Repeat("<Right> ", c.rightPresses) + "<End>");
    EXPECT_EQ(ed.Buf.CurLine->length, c.length);
    EXPECT_EQ(s.pc.CursorX(), c.x);
    EXPECT_EQ(ed.Buf.HOffset, c.hoffset);
    EXPECT_EQ(ed.Buf.HOffsetEnd, c.hoffset + 80);
    // Dropping trailing blanks does not mark the file as changed.
    EXPECT_FALSE(ed.Buf.Changed);
    ExpectWindowShowsItsLines(s);
}

// The cursor goes one past the last character and scrolls no more than it needs: 80 characters put
// it in column 81 at offset 2. A full line of 120 has no column after it, so it stops on the last
// character. From offset 22, "abc" scrolls back to offset 3, with column 4 at x 2. If the end is
// already inside the window, the offset stays.
INSTANTIATE_TEST_SUITE_P(
    Movement, LineEndTable,
    ::testing::Values(
        LineEndCase{"TrailingBlanks", "abc   ", 0, 3, 4, 1},
        LineEndCase{"OnlyBlanks", "      ", 0, 0, 1, 1},
        LineEndCase{"OnlyBlanksScrolled", std::string(100, ' '), 90, 0, 1, 1},
        LineEndCase{"FitsWindow", std::string(79, 'x'), 0, 79, 80, 1},
        LineEndCase{"OneTooWide", std::string(80, 'x'), 0, 80, 80, 2},
        LineEndCase{"LongerThanWindow", std::string(100, 'x') + "  ", 0, 100, 80, 22},
        LineEndCase{"FullLineEndsOnLastCharacter", std::string(120, 'x'), 0, 120, 80, 41},
        LineEndCase{"OneCharacter", "a", 0, 1, 2, 1},
        LineEndCase{"LeftOfScrolledWindow", "abc", 100, 3, 2, 3},
        LineEndCase{"InsideScrolledWindow", std::string(100, 'x'), 119, 100, 61, 41}),
    testing::ByName());

// setup brings the cursor to its start and key is the one move under test.
struct WordCase {
    const char* name;
    std::vector<std::string> lines;
    const char* setup;  // places the cursor
    const char* key;
    int line, column;   // where the cursor ends
};

class WordTable : public ::testing::TestWithParam<WordCase> {};

// Compares the column in the line, not the screen column, so the expected values can be counted
// off in the text.
TEST_P(WordTable, EndsOnWord) {
    const WordCase& c = GetParam();
    Session s;
    s.Open(c.lines);
    // The blank between the two keeps them apart as key names, and an empty setup is fine.
    s.Run(std::string(c.setup) + " " + c.key);
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), c.line);
    EXPECT_EQ(CursorColumn(), c.column);
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.TopLine), 1);  // short files: nothing scrolls
    ExpectWindowShowsItsLines(s);
}

// Commas and dashes count as gaps like blanks: from "foo, bar" the move lands in column 6. To the
// right, an empty line is a stop of its own, while a word of one letter at the line's end is
// passed. To the left, empty lines are skipped.
INSTANTIATE_TEST_SUITE_P(
    Movement, WordTable,
    ::testing::Values(
        WordCase{"RightToNextWord", {"foo, bar"}, "", "<C-Right>", 1, 6},
        WordCase{"RightFromGap", {"foo   bar"}, "<Right> <Right> <Right>", "<C-Right>", 1, 7},
        WordCase{"RightPassesLastCharacterWord", {"ab c", "next"}, "", "<C-Right>", 2, 1},
        WordCase{"RightStopsOnEmptyLine", {"abc", "", "def"}, "", "<C-Right>", 2, 1},
        WordCase{"RightSkipsLeadingGap", {"abc", "   -- word"}, "", "<C-Right>", 2, 7},
        WordCase{"RightOnLastLineStaysOnLastWord", {"abc"}, "", "<C-Right>", 1, 3},
        WordCase{"RightOnLastLineBelowTop", {"foo", "bar baz"}, "<Down> <Right> <Right> <Right> <Right>", "<C-Right>", 2, 7},
        WordCase{"RightPastEndOfLastLine", {"foo", "bar"}, "<Down> <End>", "<C-Right>", 2, 5},
        WordCase{"RightFromBeyondEnd", {"ab", "cd"}, "<Right> <Right> <Right> <Right>", "<C-Right>", 2, 1},
        WordCase{"LeftToWordStart", {"foo bar"}, "<End>", "<C-Left>", 1, 5},
        WordCase{"LeftOverGap", {"foo bar  ,"}, "<End>", "<C-Left>", 1, 5},
        WordCase{"LeftFromInsideWord", {"foo bar"}, "<Right> <Right> <Right> <Right> <Right> <Right>", "<C-Left>", 1, 5},
        // On a word's second character the first step lands on its first one, so the move goes on to the word before.
        WordCase{"LeftFromSecondCharacter", {"foo bar"}, "<Right> <Right> <Right> <Right> <Right>", "<C-Left>", 1, 1},
        WordCase{"LeftToLineStart", {"  foo"}, "<Right> <Right> <Right>", "<C-Left>", 1, 1},
        WordCase{"LeftIntoLineAbove", {"hello world", "", "x"}, "<Down> <Down>", "<C-Left>", 1, 7},
        WordCase{"LeftAtLineOne", {"abc"}, "", "<C-Left>", 1, 1}),
    testing::ByName());

// Neither line above has a word, so the move ends at the start of the file. The lines it passes
// lose their trailing blanks, and "--  " becomes "--".
TEST(Movement, WordLeftOverLinesWithoutWordsEmptiesBlankLines) {
    Session s;
    s.Open({"   ", "--  ", "x"});
    s.Run("<Down> <Down> <C-Left>");
    EXPECT_EQ(Now(s), (Place{1, 1, 1, 1, 1}));
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"", "--", "x"}));
}

// The word starts in column 1 + 90 + 1 = 92. The window scrolls just far enough to show it at x
// 80, which gives offset 92 - 79 = 13.
TEST(Movement, WordRightScrollsSidewaysToWordBeyondWindow) {
    Session s;
    s.Open({"a" + std::string(90, ' ') + "word"});
    s.Run("<C-Right>");
    EXPECT_EQ(CursorColumn(), 92);
    EXPECT_EQ(Now(s), (Place{1, 1, 80, 1, 13}));
    ExpectWindowShowsItsLines(s);
}

// The keys in setup lead to the starting place; x and hoffset are where one back tab must end.
struct BackTabCase {
    const char* name;
    std::string setup;
    int x, hoffset;
};

class BackTabTable : public ::testing::TestWithParam<BackTabCase> {};

// Works on a full line of 120 characters, so a wrong offset shows up as wrong digits on the
// screen.
TEST_P(BackTabTable, MovesTabWidthLeft) {
    const BackTabCase& c = GetParam();
    Session s;
    s.Open({WideLine()});
    s.Run(c.setup + "<S-Tab>");
    EXPECT_EQ(s.pc.CursorX(), c.x);
    EXPECT_EQ(ed.Buf.HOffset, c.hoffset);
    ExpectWindowShowsItsLines(s);
}

// The step is 5 columns and stops at column 1. From column 8 it reaches 3. From column 43 at
// offset 41 it reaches 38, which lies left of the window and becomes the new offset.
INSTANTIATE_TEST_SUITE_P(Movement, BackTabTable,
                         ::testing::Values(
                             BackTabCase{"WithinWindow", Repeat("<Right> ", 7), 3, 1},
                             BackTabCase{"ToFirstColumn", Repeat("<Right> ", 2), 1, 1},
                             BackTabCase{"AtFirstColumn", "", 1, 1},
                             BackTabCase{"ScrollsSideways", Repeat("<Right> ", 119) + Repeat("<Left> ", 77), 1, 38},
                             BackTabCase{"ScrollsToOffsetOne", Repeat("<Right> ", 81) + Repeat("<Left> ", 78), 1, 1}),
                         testing::ByName());

// Moving to the last page or the start of the file sets x to 1 but leaves the offset. After 84
// steps the offset is 6, so the cursor ends in column 6 and not in column 1.
TEST(Movement, FileMovesKeepSidewaysOffset) {
    Session s;
    s.Open(NumberedLines(100));
    s.Run(Repeat("<Right> ", 84) + "<Down> <C-PgDn>");
    EXPECT_EQ(Now(s), (Place{78, 78, 1, 1, 6}));
    EXPECT_EQ(CursorColumn(), 6);
    s.Run("<C-PgUp>");
    EXPECT_EQ(Now(s), (Place{1, 1, 1, 1, 6}));
    ExpectWindowShowsItsLines(s);
}

TEST(Movement, WindowRightOfTheDemarkColumn) {
    Session s;
    s.Open(std::vector<std::string>(50, WideLine()));
    // Rows 1 to 12 and screen columns 41 to 80: Left is the column before the first cell, so the
    // window is 40 wide.
    ed.Win = EditWindow{1, 12, 40, 80};
    // The window was changed behind the editor's back, so the cursor, the offset and the cells are
    // brought in line with it before the first key.
    PlaceCursor(41, 1);
    SetHOffset(1);
    DrawActiveWindow();
    s.pc.At(10, 5).ch = '*';  // outside the window: no move may touch it
    s.Run(Repeat("<Right> ", 40));
    // Forty steps lead to column 41, one more than the window shows, so the offset becomes 2 and
    // its end 42.
    EXPECT_EQ(Now(s), (Place{1, 1, 80, 1, 2}));
    EXPECT_EQ(ed.Buf.HOffsetEnd, 42);
    EXPECT_EQ(s.pc.Text(41, 1, 40), WideLine().substr(1, 40));
    s.Run("<End>");
    // Column 120 at the right edge of a window of 40 gives offset 81.
    EXPECT_EQ(Now(s), (Place{1, 1, 80, 1, 81}));
    EXPECT_EQ(CursorColumn(), 120);
    s.Run("<Home> <C-End> <Down> <PgDn>");
    EXPECT_EQ(Now(s), (Place{13, 23, 41, 11, 1}));
    EXPECT_EQ(s.pc.At(10, 5).ch, '*');
}

// repeated says whether the key must also move the window of the other file.
struct LockCase {
    const char* key;
    bool repeated;
};

class WindowLockTable : public ::testing::TestWithParam<LockCase> {};

// Both buffers start with top line 30, the cursor on line 34, column 20, row 5,
// where every move changes something.
TEST_P(WindowLockTable, RepeatedInOtherFileOnlyForLockedMoves) {
    Session s;
    s.Open(std::vector<std::string>(100, "word word word word word"));
    s.Run(Repeat("<Down> ", 50) + "<C-Home> " + Repeat("<Down> ", 4) +
          Repeat("<Right> ", 19));
    ASSERT_EQ(Now(s), (Place{30, 34, 20, 5, 1}));
    OpenSecondFile(NumberedLines(100), "OTHER.TXT", 20, 5);
    FileBuffer& other = ed.SecBuf;
    for (int i = 1; i < 30; ++i) other.TopLine = other.TopLine->next;
    other.CurLine = other.TopLine->next->next->next->next;
    ed.WindowLock = true;
    const Place before{30, 34, 20, 5, 1};
    s.Run(GetParam().key);
    // The other file's cursor is taken from its buffer, because the terminal's cursor belongs to
    // the active window.
    Place after{LineNumber(other, other.TopLine), LineNumber(other, other.CurLine), other.CursorX, other.CursorY,
                other.HOffset};
    // The key must move the active file in any case; otherwise a key that does nothing would pass
    // as one that is not repeated.
    EXPECT_NE(Now(s), before);
    EXPECT_EQ(after != before, GetParam().repeated) << after;
}

// Moves by character, line, page, window or file go to both files. Word moves and the back tab
// stay in the active one.
INSTANTIATE_TEST_SUITE_P(
    Movement, WindowLockTable,
    ::testing::Values(LockCase{"<Up>", true}, LockCase{"<Down>", true}, LockCase{"<Left>", true},
                      LockCase{"<Right>", true}, LockCase{"<Home>", true}, LockCase{"<End>", true},
                      LockCase{"<PgUp>", true}, LockCase{"<PgDn>", true},
                      LockCase{"<C-Home>", true}, LockCase{"<C-End>", true},
                      LockCase{"<C-PgUp>", true}, LockCase{"<C-PgDn>", true},
                      LockCase{"<C-Left>", false}, LockCase{"<C-Right>", false},
                      LockCase{"<S-Tab>", false}),
    [](const auto& info) { return testing::TestName(info.param.key); });

// One key at a time, as the main loop does it, so that the screen can be read
// between keys.
void RunOneKey() {
    // Reads one key from the queue, carries it out and then lets the frame be drawn, without
    // waiting for the queue to run empty.
    Dispatch(KeyTableEntry(ReadKeyCode()));
    DrawFrame();
}

// Marks every cell of the window; returns how many rows a key wrote over.
int RowsDrawnBy(Session& s) {
    // The marks go in before the key is read, so a cell that has lost its mark was written by this
    // key.
    for (int row = 1; row <= 23; ++row)
        for (int c = 1; c <= 80; ++c) s.pc.At(c, row).ch = 0xFE;
    RunOneKey();
    int drawn = 0;
    // Only column 1 is looked at, and each row without its mark adds one. A row counts as drawn
    // even if it was drawn blank.
    for (int row = 1; row <= 23; ++row) drawn += s.pc.At(1, row).ch != 0xFE;
    return drawn;
}

// While another PgDn waits in the queue the page is not drawn, so a held key keeps up with long
// files.
TEST(Movement, HeldDownPageDownDrawsOnlyTheLastPage) {
    Session s;
    s.Open(NumberedLines(10000));
    // All keys are queued before the first is read, so each of the first 199 finds another one
    // waiting.
    s.pc.AddKeys(Repeat("<PgDn> ", 200));
    for (int key = 1; key < 200; ++key) ASSERT_EQ(RowsDrawnBy(s), 0) << "key " << key;
    EXPECT_EQ(RowsDrawnBy(s), 23);
    EXPECT_EQ(Now(s), (Place{4401, 4401, 1, 1, 1}));
    ExpectWindowShowsItsLines(s);
}

// The wait leaves nothing to read after the first PgDn, so its page is drawn. The second is drawn
// too, although an Up is waiting, since a different key does not hold the page back.
TEST(Movement, PageDownsSeparatedByWaitsEachDrawTheirPage) {
    Session s;
    s.Open(NumberedLines(10000));
    s.pc.AddKeys("<PgDn> <Wait> <PgDn> <Up>");
    EXPECT_EQ(RowsDrawnBy(s), 23);
    EXPECT_EQ(RowsDrawnBy(s), 23);
}

// The same skipping through a whole script, ending past both the end of the file and the reach of
// the cursor's starting row.
TEST(Movement, HeldDownPageDownInOneScript) {
    Session s;
    s.Open(NumberedLines(4000));
    s.Run("<Down> <Down> " + Repeat("<PgDn> ", 200));
    // 4400 lines down would pass the end: the top line stops at the last line
    // and the cursor climbs with it.
    EXPECT_EQ(Now(s), (Place{4000, 4000, 1, 1, 1}));
    ExpectWindowShowsItsLines(s);
    // A hundred pages of 22 lines up from 4000 give 1800. The cursor had climbed to row 1 at the
    // end of the file and does not return to row 3.
    s.Run(Repeat("<PgUp> ", 100));
    EXPECT_EQ(Now(s), (Place{1800, 1800, 1, 1, 1}));
    ExpectWindowShowsItsLines(s);
}

}  // namespace
}  // namespace morvane
