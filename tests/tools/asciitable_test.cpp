// The ASCII table: its pages, its place, its colours and the keys that page
// or close it.
#include "tools/asciitable.h"

#include <gtest/gtest.h>

#include "tools/popup_fixture.h"
#include "tools/toolmemory.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::AsciiFrame;
using testing::AsciiHead;
using testing::AsciiText;
using testing::Differences;

// Opens the table with Ctrl+F1 or by a direct call, sends it keys and reads the emulated screen
// back cell by cell. The page lives in tools.AsciiChar, which outlasts the box: paging changes it,
// closing leaves it alone, and the next opening starts from it, so tests that count steps depend
// on the page they start from. Codes 0 to 31 fill pages 1 to 4 with eight entries each, and codes
// 32 to 255 fill pages 5 to 18 with sixteen.
const std::string ControlHeading = "  D  H Ch  Ctrl Mem ";
const std::string PlainHeading = "  D  H Ch   D  H Ch ";

// A row holding the byte code where the table shows the character.
std::string WithByte(const std::string& before, int code, const std::string& after) {
    // The character is added as a string of length one, so code 0 stays in the row as a real byte
    // where a C string would end. Calls nest for the plain layout: the inner one places the left
    // character and the start of the right half, the outer one the right character.
    return before + std::string(1, static_cast<char>(code)) + after;
}

struct PageCase {
    std::string name;
    std::string keys;  // after Ctrl+F1
    int page;
    std::string heading, firstRow, lastRow;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// From page 5 on, a page starts at 32 + 16 * (page - 5): page 17 at 32 + 192 = 224 and page 18 at
// 240. The left half holds the first eight codes and the right half the next eight, so 32 and 40
// share a row. End and PgDn step one page forward like Down, and Home and PgUp one page back like
// Up; none of them jumps to an end of the table.
const PageCase PageCases[] = {
    {"OpensOnPageOne", "", 1, ControlHeading, WithByte("  0 00  ", 0, "   ^@  NUL "),
     WithByte("  7 07  ", 7, "   ^G  BEL ")},
    {"DownTurnsToPageTwo", "<Down>", 2, ControlHeading, WithByte("  8 08  ", 8, "   ^H  BS  "),
     WithByte(" 15 0F  ", 15, "   ^O  SI  ")},
    {"EndPgDnDownReachTheLastControlPage", "<End> <PgDn> <Down>", 4, ControlHeading,
     WithByte(" 24 18  ", 24, "   ^X  CAN "), WithByte(" 31 1F  ", 31, "       US  ")},
    {"FourStepsReachThePlainLayout", "<Down> <Down> <Down> <Down>", 5, PlainHeading,
     " 32 20     40 28  ( ", " 39 27  '  47 2F  / "},
    {"UpOnPageOneWrapsToTheLast", "<Up>", 18, PlainHeading,
     WithByte(WithByte("240 F0  ", 240, " 248 F8  "), 248, " "),
     WithByte(WithByte("247 F7  ", 247, " 255 FF  "), 255, " ")},
    {"HomeAndPgUpStepBack", "<Home> <PgUp>", 17, PlainHeading,
     WithByte(WithByte("224 E0  ", 224, " 232 E8  "), 232, " "),
     WithByte(WithByte("231 E7  ", 231, " 239 EF  "), 239, " ")},
    {"DownOnTheLastPageWrapsToTheFirst", "<Up> <Down>", 1, ControlHeading,
     WithByte("  0 00  ", 0, "   ^@  NUL "), WithByte("  7 07  ", 7, "   ^G  BEL ")},
};

class AsciiTableTest : public testing::ToolTest {};

// ToolTest already brings the gtest fixture base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AsciiPageTest : public testing::ToolTest, public ::testing::WithParamInterface<PageCase> {};

// Default place (58, 2): heading on row 3, entries on rows 5 to 12.
TEST_P(AsciiPageTest, ShowsThePageItTurnedTo) {
    const PageCase& c = GetParam();
    Keys("<C-F1> " + c.keys);
    EXPECT_EQ(tools.AsciiChar, c.page);
    EXPECT_EQ(Text(59, 3, 20), c.heading);
    EXPECT_EQ(Text(59, 5, 20), c.firstRow);
    EXPECT_EQ(Text(59, 12, 20), c.lastRow);
    for (int column = 59; column <= 78; ++column) {
        EXPECT_EQ(Attr(column, 3), AsciiHead);
        // The assertion ends the test at the first wrong cell, so one bad colour does not print a
        // failure for all 160 cells.
        for (int row = 5; row <= 12; ++row) ASSERT_EQ(Attr(column, row), AsciiText) << column << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AsciiPageTest, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(AsciiTableTest, FramesHeadingAndLegendInTheirColours) {
    Keys("<C-F1>");
    const std::string Edge(20, '\xCD');
    EXPECT_EQ(Text(58, 2, 22), "\xC9" + Edge + "\xBB");
    EXPECT_EQ(Text(58, 4, 22), "\xBA" + Edge + "\xBA") << "the heading's divider";
    EXPECT_EQ(Text(58, 13, 22), "\xBA" + Edge + "\xBA") << "the legend's divider";
    EXPECT_EQ(Text(58, 15, 22), "\xC8" + Edge + "\xBC");
    EXPECT_EQ(Text(59, 14, 20), " \x18=Up \x19=Dn ESC=Exit ");
    for (int column = 58; column <= 79; ++column) {
        for (int row : {2, 4, 13, 15}) ASSERT_EQ(Attr(column, row), AsciiFrame) << column << "," << row;
        // The legend's row has its own colour only between the side borders; columns 58 and 79
        // belong to the frame.
        if (column > 58 && column < 79) {
            ASSERT_EQ(Attr(column, 14), AsciiHead) << column;
        }
    }
    for (int row = 2; row <= 15; ++row) EXPECT_EQ(Attr(58, row), AsciiFrame) << row;
    CursorScanLines shape = Pc().GetCursorScanLines();
    // A start line below the end line is how a text-mode cursor is switched off.
    EXPECT_GT(shape.start, shape.end) << "the cursor is hidden";
}

struct PlaceCase {
    std::string name;
    int column, row;  // configured
    int left, top;    // shown
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class AsciiPlaceTest : public testing::ToolTest, public ::testing::WithParamInterface<PlaceCase> {};

// The box is 22 columns by 14 rows, so its last possible left column is 80 - 21 = 59 and its last
// top row 23 - 13 = 10, which leaves rows 24 and 25 free. A configured 70, 20 is pulled back to
// 59, 10, and a place before the screen moves to 1, 1.
TEST_P(AsciiPlaceTest, KeepsTheBoxOnTheScreenAboveTheStatusRows) {
    const PlaceCase& c = GetParam();
    Cfg().AsciiColumn = c.column;
    Cfg().AsciiRow = c.row;
    Keys("<C-F1>");
    EXPECT_EQ(Text(c.left, c.top, 1), "\xC9");
    EXPECT_EQ(Text(c.left + 21, c.top + 13, 1), "\xBC");
    EXPECT_EQ(Text(c.left + 1, c.top + 1, 20), ControlHeading);
    // The saved area has to match the moved box and not the configured place, or closing would put
    // back the wrong cells.
    EXPECT_EQ(tk.SaveStack.slots[0].area, (ScreenRect{c.left, c.top, c.left + 21, c.top + 13}));
}

INSTANTIATE_TEST_SUITE_P(Places, AsciiPlaceTest,
                         ::testing::Values(PlaceCase{"Default", 58, 2, 58, 2},
                                           PlaceCase{"PastTheRightAndBottom", 70, 20, 59, 10},
                                           PlaceCase{"BeforeTheFirstColumnAndRow", 0, -3, 1, 1},
                                           PlaceCase{"LastPlaceThatFits", 59, 10, 59, 10}),
                         [](const auto& info) { return info.param.name; });

struct CloseCase {
    std::string name, key;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AsciiCloseTest : public testing::ToolTest, public ::testing::WithParamInterface<CloseCase> {};

// H and P are the scan codes of Up and Down read as characters: they close
// like any other key, and the key after them belongs to the editor again.
TEST_P(AsciiCloseTest, AnyOtherKeyClosesAndLeavesScreenAndCursorAsBefore) {
    // The two typing modes have different cursor shapes, so both passes are needed to show that
    // closing restores the current shape and not a fixed one.
    for (bool insert : {true, false}) {
        SCOPED_TRACE(insert ? "insert" : "overwrite");
        if (!insert) Keys("<Ins>");
        // The page outlasts the previous pass, so it is set back to 1; two steps down then give
        // the 3 expected below.
        tools.AsciiChar = 1;
        Keys("<C-F1> <Down> <Down> <Esc>");
        ScreenCells before = Screen();
        CursorScanLines shape = Pc().GetCursorScanLines();
        Keys("<C-F1> " + GetParam().key);
        // An unchanged screen also shows that the closing key was swallowed: a letter passed on to
        // the editor would have been typed into the text.
        EXPECT_TRUE(Screen() == before) << Differences(Screen(), before);
        EXPECT_EQ(Pc().GetCursorScanLines(), shape);
        EXPECT_EQ(tk.SaveStack.depth, 0);
        EXPECT_EQ(tools.AsciiChar, 3);
        Keys("<Down>");
        EXPECT_EQ(tools.AsciiChar, 3) << "the next key is the editor's";
        EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.CurLine), 2);
        Keys("<Up>");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, AsciiCloseTest,
                         ::testing::Values(CloseCase{"Esc", "<Esc>"}, CloseCase{"Enter", "<Enter>"},
                                           CloseCase{"Letter", "x"}, CloseCase{"CapitalH", "H"},
                                           CloseCase{"CapitalP", "P"}, CloseCase{"FunctionKey", "<F1>"},
                                           CloseCase{"CtrlF1", "<C-F1>"}, CloseCase{"Left", "<Left>"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AsciiTableTest, ReopensOnItsLastPageFromEveryPlaceThatOpensIt) {
    const std::pair<const char*, const char*> Openers[] = {
        {"main loop", "<C-F1>"},       {"calculator", "<C-F8> <C-F1>"}, {"colour setup", "<C-F9> <C-F1>"},
        {"byte editor F2", "<C-F7> <F2>"}, {"byte editor Ctrl+F1", "<C-F7> <C-F1>"}};
    for (auto [name, keys] : Openers) {
        SCOPED_TRACE(name);
        Open({"text"});
        // Five steps up from page 1 go through 18, 17, 16 and 15 to 14, whose first code is 32 +
        // 16 * 9 = 176. This needs Open to have brought the page back to 1, since five steps from
        // 14 would end on 9.
        Keys("<C-F1> <Up> <Up> <Up> <Up> <Up> <Esc>");
        ASSERT_EQ(tools.AsciiChar, 14);
        Keys(keys);
        EXPECT_EQ(Text(59, 5, 20), WithByte(WithByte("176 B0  ", 176, " 184 B8  "), 184, " "));
    }
}

TEST_F(AsciiTableTest, RefusedByAFullSaveStackDrawsNothingAndReadsNoKey) {
    for (int i = 0; i < ScreenSaveStack::Limit; ++i) ASSERT_TRUE(SaveScreen(1, 1, 2, 2));
    ScreenCells before = Screen();
    CursorScanLines shape = Pc().GetCursorScanLines();
    // The key is queued before the call: a table that opened in spite of the refusal would take it
    // and turn to page 2.
    Pc().AddKeys("<Down>");
    AsciiTable(58, 2);
    EXPECT_TRUE(Screen() == before) << Differences(Screen(), before);
    EXPECT_EQ(Pc().GetCursorScanLines(), shape);
    EXPECT_EQ(Pc().PendingKeys(), 1u);
    EXPECT_EQ(tools.AsciiChar, 1);
    // The message is looked for among the screens shown during the call, because the final screen
    // already equals the one from before.
    ASSERT_NE(Pc().Showing(1, MessageLine, " Max screen save depth reached! "), nullptr);
}

}  // namespace
}  // namespace morvane
