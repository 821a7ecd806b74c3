/*
 * Draws known text through DrawActiveWindow and DrawWindow and checks the characters and
 * attributes that reach an 80-column screen. The Window fixture loads lines, sets the block fields
 * directly and turns a row's attributes into a text of marks, so that highlights can be compared
 * as strings. Most tests load first, then mark or scroll, then draw, because marking looks up
 * records of the loaded text. Later tests cover the two status rows, and the last two check the
 * number field and the ruler as plain strings.
 */
#include <gtest/gtest.h>

#include "core/window.h"
#include "support/session.h"
#include "support/test_names.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using testing::Session;

// BlockColumns counts a cell as marked only when its attribute equals Block, so these values must
// agree with the attributes the editor draws with.
constexpr uint8_t Text = 0x1F, Block = 0x31, Message = 0x50;

// A line of letters a, b, c... of the given length.
std::string Letters(int length) {
    // The letters repeat after 26 columns, so a shift by one column shows up in a comparison. At
    // offset h a row starts with the letter at index h - 1.
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// BlockAttr over screen columns from..to, as Window::BlockColumns shows it.
std::string Marks(int from, int to) {
    std::string marks(80, '.');
    // Columns count from 1 and the text from 0. When from is greater than to the loop does not
    // run, so Marks(1, 0) stands for a row without highlight.
    for (int c = from; c <= to; ++c) marks[c - 1] = '#';
    return marks;
}

class Window : public ::testing::Test {
protected:
    void Load(const std::vector<std::string>& lines) { ASSERT_EQ(s.Open(lines), std::nullopt); }
    static LineRecord* Line(int n) { return testing::LineNumbered(n); }
    // Needs a loaded text, since the ends are stored as pointers to its line records. Both end
    // columns belong to the block.
    void MarkBlock(int startLine, int startColumn, int endLine, int endColumn) {
        ed.Text.Block.StartLine = Line(startLine);
        ed.Text.Block.StartColumn = startColumn;
        ed.Text.Block.EndLine = Line(endLine);
        ed.Text.Block.EndColumn = endColumn;
        // The block's ends alone do not show it: the buffer's own flag must be set too.
        ed.Buf.BlockMarked = true;
    }
    // The offset is the text column shown in the window's first column, so 1 means not scrolled.
    void Draw(int hoffset) {
        SetHOffset(hoffset);
        DrawActiveWindow();
    }
    // Screen columns of a row in BlockAttr, as a text of '#' and '.'.
    std::string BlockColumns(int row) const {
        std::string marks;
        for (int c = 1; c <= 80; ++c) marks += s.pc.AttrAt(c, row) == Block ? '#' : '.';
        return marks;
    }
    Session s;
};

TEST_F(Window, LongLineShowsVisibleColumnsOnly) {
    Load({Letters(100)});
    Draw(1);
    EXPECT_EQ(s.Row(1), Letters(80));
    Draw(11);
    EXPECT_EQ(s.Row(1), Letters(90).substr(10));
    Draw(41);
    // Columns 41 to 100 fill 60 cells; the 20 cells behind the text hold '\0', not blanks.
    EXPECT_EQ(s.Row(1), Letters(100).substr(40) + std::string(20, '\0'));
    EXPECT_EQ(s.pc.AttrAt(80, 1), Text);
}

TEST_F(Window, OffsetBeyondLineEndLeavesRowEmpty) {
    Load({"short", Letters(30)});
    Draw(20);
    EXPECT_EQ(s.Row(1), std::string(80, '\0'));
    EXPECT_EQ(s.Row(2), Letters(30).substr(19) + std::string(69, '\0'));
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.pc.AttrAt(c, 1), Text);
}

TEST_F(Window, RowsBelowShortFileAreCleared) {
    Load({"one", "two", "three"});
    // Filling all 25 rows first makes both a row that was not cleared and a row wrongly written
    // visible.
    for (int r = 1; r <= 25; ++r) WriteAt(1, r, 0x07, std::string(80, 'x'));
    Draw(1);
    EXPECT_EQ(s.Row(3), "three" + std::string(75, '\0'));
    for (int r = 4; r <= 23; ++r) {
        // Rows without a line are filled with blanks, unlike the '\0' cells behind a line's text.
        EXPECT_EQ(s.Row(r), std::string(80, ' ')) << r;
        EXPECT_EQ(s.pc.AttrAt(1, r), Text);
        EXPECT_EQ(s.pc.AttrAt(80, r), Text);
    }
    EXPECT_EQ(s.Row(24), std::string(80, 'x')) << "the status rows are not the window's";
}

TEST_F(Window, DrawsOnlyTheRowsAsked) {
    Load({"one", "two", "three"});
    WriteAt(1, 2, 0x07, std::string(80, 'x'));
    WriteAt(1, 5, 0x07, std::string(80, 'x'));
    DrawWindow(2, 2, 0, 80, 1, Line(3), false);
    EXPECT_EQ(s.Row(2), "three" + std::string(75, '\0'));
    EXPECT_EQ(s.Row(5), std::string(80, 'x'));
    EXPECT_EQ(s.Row(1), "one" + std::string(77, '\0'));
}

TEST_F(Window, WindowNarrowerThanScreen) {
    Load({Letters(60), "x"});
    WriteAt(1, 1, 0x07, std::string(80, '*'));
    WriteAt(1, 3, 0x07, std::string(80, '*'));
    // The left bound is the column before the window and the right bound its last column: 40 and
    // 70 give columns 41 to 70, 30 cells.
    DrawWindow(1, 3, 40, 70, 1, Line(1), false);
    EXPECT_EQ(s.Row(1), std::string(40, '*') + Letters(30) + std::string(10, '*'));
    EXPECT_EQ(s.Row(3), std::string(40, '*') + std::string(30, ' ') + std::string(10, '*'));
}

struct BlockCase {
    const char* name;
    int hoffset;
    int line6Length;
    std::vector<std::string> rows;  // rows 1..7 as BlockColumns
};

// Window already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class WindowBlock : public Window, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(WindowBlock, FromColumn5OfLine3ToColumn10OfLine6) {
    const BlockCase& c = GetParam();
    Load({Letters(20), Letters(20), Letters(20), Letters(20), "", Letters(c.line6Length), Letters(20)});
    MarkBlock(3, 5, 6, 10);
    Draw(c.hoffset);
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(BlockColumns(r), c.rows[r - 1]) << c.name << " row " << r;
}

// A block column c lands on screen column c - hoffset + 1, cut to the window. At offset 3 the
// start 5 becomes 3 and the end 10 becomes 8; at offset 12 the end becomes -1 and row 6 shows no
// mark. The end row also stops at its text: with 7 characters the mark ends at 7, not 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowBlock,
    ::testing::Values(
        BlockCase{"unscrolled", 1, 20,
                  {Marks(1, 0), Marks(1, 0), Marks(5, 80), Marks(1, 80), Marks(1, 80),
                   Marks(1, 10), Marks(1, 0)}},
        BlockCase{"short end line", 1, 7,
                  {Marks(1, 0), Marks(1, 0), Marks(5, 80), Marks(1, 80), Marks(1, 80),
                   Marks(1, 7), Marks(1, 0)}},
        BlockCase{"scrolled by 2", 3, 20,
                  {Marks(1, 0), Marks(1, 0), Marks(3, 80), Marks(1, 80), Marks(1, 80),
                   Marks(1, 8), Marks(1, 0)}},
        BlockCase{"start left of window", 8, 20,
                  {Marks(1, 0), Marks(1, 0), Marks(1, 80), Marks(1, 80), Marks(1, 80),
                   Marks(1, 3), Marks(1, 0)}},
        BlockCase{"end left of window", 12, 20,
                  {Marks(1, 0), Marks(1, 0), Marks(1, 80), Marks(1, 80), Marks(1, 80),
                   Marks(1, 0), Marks(1, 0)}}),
    testing::ByName());

TEST_F(Window, BlockHighlightRunsPastTextEnd) {
    // The start line has only 8 characters, but the mark runs from column 5 to the window's edge,
    // over the '\0' cells too.
    Load({Letters(20), Letters(20), Letters(8), Letters(20), "", Letters(20)});
    MarkBlock(3, 5, 6, 10);
    Draw(1);
    EXPECT_EQ(s.Row(3), Letters(8) + std::string(72, '\0'));
    EXPECT_EQ(BlockColumns(3), Marks(5, 80));
}

TEST_F(Window, BlockStartBeyondWindowWidthShowsNothingOnThatRow) {
    Load({Letters(20), Letters(120), Letters(20)});
    // Column 100 lies right of the 80 columns shown, so row 2 stays unmarked while the end row is
    // marked as usual.
    MarkBlock(2, 100, 3, 5);
    Draw(1);
    EXPECT_EQ(BlockColumns(2), Marks(1, 0));
    EXPECT_EQ(BlockColumns(3), Marks(1, 5));
}

struct OneLineCase {
    const char* name;
    int startColumn, endColumn, hoffset;
    std::string marks;
};

class WindowOneLineBlock : public Window, public ::testing::WithParamInterface<OneLineCase> {};

TEST_P(WindowOneLineBlock, Highlight) {
    const OneLineCase& c = GetParam();
    Load({Letters(120), Letters(120), Letters(120)});
    MarkBlock(2, c.startColumn, 2, c.endColumn);
    Draw(c.hoffset);
    EXPECT_EQ(BlockColumns(1), Marks(1, 0)) << c.name;
    EXPECT_EQ(BlockColumns(2), c.marks) << c.name;
    EXPECT_EQ(s.Row(2), Letters(120).substr(c.hoffset - 1, 80)) << c.name;
    WriteAt(1, 3, 0x07, std::string(80, 'x'));
    // Drawing the line again as a one-row window must give the same marks, and the x's on row 3
    // show whether anything ran past column 80.
    DrawWindow(2, 2, 0, 80, c.hoffset, Line(2), true);
    EXPECT_EQ(BlockColumns(2), c.marks) << c.name << ", drawn alone";
    EXPECT_EQ(s.Row(3), std::string(80, 'x')) << c.name << ": nothing spills into the next row";
    EXPECT_EQ(BlockColumns(3), Marks(1, 0)) << c.name;
}

// With both ends on one line each is shifted and cut by itself. Columns 5 to 15 at offset 11
// become -5 to 5, shown as 1 to 5; columns 70 to 100 unscrolled stop at 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOneLineBlock,
    ::testing::Values(OneLineCase{"inside", 5, 10, 1, Marks(5, 10)},
                      OneLineCase{"scrolled", 5, 10, 3, Marks(3, 8)},
                      OneLineCase{"starts left", 5, 15, 11, Marks(1, 5)},
                      OneLineCase{"wholly left", 2, 5, 10, Marks(1, 0)},
                      OneLineCase{"cut at right edge", 70, 100, 1, Marks(70, 80)},
                      OneLineCase{"wholly right", 100, 110, 1, Marks(1, 0)}),
    testing::ByName());

TEST_F(Window, BlockOfAnotherBufferIsNotShown) {
    Load({Letters(20), Letters(20), Letters(20)});
    MarkBlock(1, 1, 3, 5);
    // The block's ends stay set, so only the cleared flag keeps the highlight away.
    ed.Buf.BlockMarked = false;
    Draw(1);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(BlockColumns(r), Marks(1, 0));
}

TEST_F(Window, PagingKeyWaitingStopsDrawing) {
    Load({"one", "two"});
    WriteAt(1, 1, 0x07, std::string(80, 'x'));
    // With a paging key waiting, the draw is skipped and the x's remain on the row.
    s.pc.AddKeys("<PgDn>");
    Draw(1);
    EXPECT_EQ(s.Row(1), std::string(80, 'x'));
    s.pc.AddKeys("<Wait>");
    // The paging key has to be gone before the second draw, or that one would be skipped as well.
    s.pc.DiscardTypeahead();
    s.pc.AddKeys("<Down>");
    Draw(1);
    EXPECT_EQ(s.Row(1), "one" + std::string(77, '\0')) << "other keys do not stop it";
}

// The status rows as RefreshScreen B and ShowPosition leave them.
TEST_F(Window, StatusRowsRestingLayout) {
    Load({"one", "two"});
    // Name and blanks take 28 columns, the message room 30 and the mode 5, so the position fields
    // start at column 64 on both rows.
    std::string row24 = "NOTES.TXT" + std::string(19, ' ') + std::string(30, ' ') + "Isrt " +
                        "Tos=1   Cp=1     ";
    std::string row25 = "F1-Help  F5-SecF  F6-ScrM  F7-Find  F8-Repl  F9-Blck  ^F2-DltL" + std::string(" ") +
                        "Col=1   Row=1    ";
    ASSERT_EQ(row24.size(), 80u);
    ASSERT_EQ(row25.size(), 80u);
    EXPECT_EQ(s.Row(24), row24);
    EXPECT_EQ(s.Row(25), row25);
    for (int r = 24; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.pc.AttrAt(c, r), Message) << c << "," << r;
}

TEST_F(Window, ShowPositionFields) {
    Load({"one", "two", "three"});
    // Numbers written straight into the line records let a three-line file show a five-digit one.
    ed.Buf.TopLine->number = 12345;
    ed.Buf.CurLine = ed.Buf.LastLine;
    ed.Buf.LastLine->number = 7;
    SetHOffset(101);
    PlaceCursor(5, 17);
    ShowPosition();
    // 12345 is cut to its first four digits, which leaves no blank before Cp=. The column is
    // offset plus cursor column less 1: 101 + 5 - 1 = 105.
    EXPECT_EQ(s.pc.Text(64, 24, 15), "Tos=1234Cp=7   ");
    EXPECT_EQ(s.pc.Text(64, 25, 14), "Col=105 Row=17");
    EXPECT_EQ(s.pc.Text(78, 25, 1), " ");
}

TEST_F(Window, LockIndicatorAndModeText) {
    Load({"one"});
    ed.WindowLock = true;
    ed.Buf.ModeText = "OvrW";
    RefreshScreen(ScreenPart::Status);
    EXPECT_EQ(s.pc.Text(79, 25, 2), "Lk");
    EXPECT_EQ(s.pc.Text(59, 24, 5), "OvrW ");
    EXPECT_EQ(s.Row(1), "one" + std::string(77, '\0')) << "C leaves the window alone";
}

struct NumberCase {
    long n;
    std::string field;
};

TEST(WindowNumberField, FourCharacters) {
    // Short numbers are padded on the right; longer ones keep their leading digits, so 1000000
    // shows as 1000.
    for (const NumberCase& c : {NumberCase{1, "1   "}, NumberCase{0, "0   "}, NumberCase{42, "42  "},
                                NumberCase{9999, "9999"}, NumberCase{12345, "1234"},
                                NumberCase{1000000, "1000"}})
        EXPECT_EQ(NumberField(c.n), c.field) << c.n;
}

TEST(WindowRuler, MarksAndNumbers) {
    std::string ruler = BuildRuler();
    // Each number checked ends at the index equal to its value, so 240 needs indexes 0 to 240,
    // which is 241 characters.
    ASSERT_EQ(ruler.size(), 241u);
    EXPECT_EQ(ruler.substr(0, 12), " ---+--- 10-");
    EXPECT_EQ(ruler[4], '+');
    EXPECT_EQ(ruler[14], '+');
    EXPECT_EQ(ruler.substr(8, 3), " 10");
    EXPECT_EQ(ruler.substr(98, 3), "100");
    EXPECT_EQ(ruler.substr(238, 3), "240");
}

}  // namespace
}  // namespace morvane
