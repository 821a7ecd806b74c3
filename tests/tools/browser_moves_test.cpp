// The browser's highlight over 23 files, for each number of columns: every
// wrap of the highlight and every page turn, as the user sees them.
#include <ostream>

#include "tools/browser_fixture.h"

namespace morvane {
namespace {

// The highlighted name and the page's first name are both needed: together they tell a wrap inside
// a page from a page turn. F01 highlighted over F01 is the first page, while F21 over F21 is the
// third.
struct MoveCase {
    const char* name;
    int columns, rows;
    const char* keys;         // after the empty mask
    const char* highlighted;  // afterwards
    const char* pageStart;    // the name in the page's first cell
    friend std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }
};

class BrowserMoves : public testing::BrowserTest, public ::testing::WithParamInterface<MoveCase> {};

// The numbers in the file names are padded to two digits, so sorted order is number order and a
// name tells its entry's position. The fixture has removed NOTES.TXT, so the 23 files are the
// whole list.
TEST_P(BrowserMoves, HighlightLandsOn) {
    const MoveCase& c = GetParam();
    NumberedFiles(23);
    Layout(c.columns, c.rows);
    // Cells are 15 columns apart and the list is centred on a grid of five. The division drops its
    // remainder before the multiplication: one column starts at 2 * 15 + 4 = 34, three at 19 and
    // five at 4.
    int firstCell = (5 - c.columns) / 2 * 15 + 4;
    // Layout has to be set before this run, which opens the browser, accepts the empty mask and
    // then sends the case's own keys.
    ASSERT_EQ(s.Run(std::string("<C-D> <Enter> ") + c.keys), std::nullopt);
    EXPECT_EQ(Highlighted(), c.highlighted);
    EXPECT_EQ(Cell(firstCell, 5), c.pageStart);
}

// One column, pages of 10: 1-10, 11-20, 21-23.
const MoveCase OneColumn[] = {
    {"K1Opens", 1, 10, "", "F01", "F01"},
    {"K1DownWrapsInThePage", 1, 10, "<Up> <Down>", "F01", "F01"},
    {"K1UpFromTheFirstGoesToTheTenth", 1, 10, "<Up>", "F10", "F01"},
    {"K1PgDnTwiceIsTheThirdPage", 1, 10, "<PgDn> <PgDn>", "F21", "F21"},
    {"K1PgDnFromTheThirdIsTheFirst", 1, 10, "<PgDn> <PgDn> <PgDn>", "F01", "F01"},
    {"K1PgUpFromTheFirstIsTheThird", 1, 10, "<PgUp>", "F21", "F21"},
    {"K1PgUpFromTheSecondIsTheFirst", 1, 10, "<PgDn> <PgUp>", "F01", "F01"},
    {"K1LeftOnTwentyOneGoesToTheLast", 1, 10, "<PgDn> <PgDn> <Left>", "F23", "F21"},
    {"K1UpOnTwentyOneGoesToTheLast", 1, 10, "<PgDn> <PgDn> <Up>", "F23", "F21"},
    {"K1DownOnTheLastWraps", 1, 10, "<PgDn> <PgDn> <Left> <Down>", "F21", "F21"},
    {"K1RightOnTheLastWraps", 1, 10, "<PgDn> <PgDn> <Left> <Right>", "F21", "F21"},
    {"K1RightOnTheTenthWraps", 1, 10, "<Up> <Right>", "F01", "F01"},
    {"K1LeftOnTheFirstGoesToTheTenth", 1, 10, "<Left>", "F10", "F01"},
    {"K1OtherControlKeysStay", 1, 10, "<Down> <C-C> <C-R>", "F02", "F01"},
};

// Three columns, three rows, pages of 9: 1-9, 10-18, 19-23.
const MoveCase ThreeColumns[] = {
    {"K3Opens", 3, 3, "", "F01", "F01"},
    {"K3DownGoesARowDown", 3, 3, "<Down>", "F04", "F01"},
    {"K3DownFromTheBottomRowGoesTopRight", 3, 3, "<Down> <Down> <Down>", "F02", "F01"},
    {"K3DownFromTheLastOfThePageIsTheFirst", 3, 3, "<Up> <Down>", "F01", "F01"},
    {"K3UpFromTheFirstIsTheLastOfThePage", 3, 3, "<Up>", "F09", "F01"},
    {"K3UpFromTheTopRowGoesBottomLeft", 3, 3, "<Right> <Up>", "F07", "F01"},
    {"K3RightWrapsAtThePageEnd", 3, 3, "<Up> <Right>", "F01", "F01"},
    {"K3LeftFromTheFirstIsThePageEnd", 3, 3, "<Left>", "F09", "F01"},
    {"K3LastPageUpFromItsFirst", 3, 3, "<PgUp> <Up>", "F21", "F19"},
    {"K3LastPageDownPastTheEnd", 3, 3, "<PgUp> <Right> <Right> <Down>", "F19", "F19"},
    {"K3LastPageDownIntoTheSecondRow", 3, 3, "<PgUp> <Right> <Down>", "F23", "F19"},
    {"K3LastPageLeftFromItsFirstIsTheLast", 3, 3, "<PgUp> <Left>", "F23", "F19"},
    {"K3LastPageRightFromTheLastIsItsFirst", 3, 3, "<PgUp> <Left> <Right>", "F19", "F19"},
};

// Five columns, two rows, pages of 10: 1-10, 11-20, 21-23.
const MoveCase FiveColumns[] = {
    {"K5Opens", 5, 2, "", "F01", "F01"},
    {"K5UpFromTheFirstIsTheLastOfThePage", 5, 2, "<Up>", "F10", "F01"},
    {"K5UpFromTheTopRowGoesBottomLeft", 5, 2, "<Right> <Up>", "F06", "F01"},
    {"K5DownFromTheBottomRowGoesTopRight", 5, 2, "<Right> <Up> <Down>", "F02", "F01"},
    {"K5DownGoesARowDown", 5, 2, "<Right> <Right> <Down>", "F08", "F01"},
    {"K5DownFromTheLastOfThePageIsTheFirst", 5, 2, "<Up> <Down>", "F01", "F01"},
    {"K5PgDnIsTheSecondPage", 5, 2, "<PgDn>", "F11", "F11"},
    {"K5LastPageUpFromItsFirstStaysOnAnEntry", 5, 2, "<PgUp> <Up>", "F21", "F21"},
    {"K5LastPageUpFromItsSecond", 5, 2, "<PgUp> <Right> <Up>", "F21", "F21"},
    {"K5LastPageDownFromItsSecond", 5, 2, "<PgUp> <Right> <Down>", "F23", "F21"},
    {"K5LastPageLeftFromItsFirstIsTheLast", 5, 2, "<PgUp> <Left>", "F23", "F21"},
};

// With a single column Left acts as Up and Right as Down, and both wrap inside the page: Up on F21
// gives F23, not F20. The lambda converts because the case's name is a char pointer and gtest
// wants a std::string.
INSTANTIATE_TEST_SUITE_P(OneColumn, BrowserMoves, ::testing::ValuesIn(OneColumn),
                         [](const auto& info) { return std::string(info.param.name); });
// The last page has the rows 19-21 and 22-23. Down from F20 reaches F23, but below F21 there is no
// entry, so Down wraps to F19.
INSTANTIATE_TEST_SUITE_P(ThreeColumns, BrowserMoves, ::testing::ValuesIn(ThreeColumns),
                         [](const auto& info) { return std::string(info.param.name); });
// The last page is one short row of three. Down from F22 finds nothing below it and goes on to
// F23, the top of the next column; Up from F22 lands on F21.
INSTANTIATE_TEST_SUITE_P(FiveColumns, BrowserMoves, ::testing::ValuesIn(FiveColumns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
