// A terminal of 24 rows: the KeyBar's resting texts are left out, whatever
// covers them shows on the row above, and the renderer never reaches row 25.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/terminal/renderer.h"
#include "platform/terminal/shortscreen.h"

namespace morvane {
namespace {

// These are 62 characters, so column 63 belongs to no resting text: the next one starts at 64.
const std::string Legend = "F1-Help  F5-SecF  F6-ScrM  F7-Find  F8-Repl  F9-Blck  ^F2-DltL";
const std::vector<RestingText> Rest = {{1, Legend}, {64, "Col="}, {72, "Row="}};
// 9 + 49 + 22 = 80 characters, a whole row, as the comparisons with RowOf need.
const std::string MessageRow = std::string("NOTES.TXT") + std::string(49, ' ') + "Isrt Tos=1   Cp=1     ";
const std::string RestingKeyBar = Legend + " Col=1   Row=1    ";

std::string RowOf(const ScreenCells& cells, int row) {
    std::string text;
    for (int column = 1; column <= ScreenColumns; ++column)
        text += static_cast<char>(cells[static_cast<size_t>((row - 1) * ScreenColumns + column - 1)].ch);
    return text;
}

// Changes the characters only and leaves the attributes alone. A failed assertion ends this
// helper, not the test that called it.
void Put(ScreenCells& cells, int column, int row, const std::string& text) {
    ASSERT_LE(column - 1 + static_cast<int>(text.size()), ScreenColumns) << text;
    for (size_t i = 0; i < text.size(); ++i)
        cells[static_cast<size_t>((row - 1) * ScreenColumns + column - 1) + i].ch = static_cast<uint8_t>(text[i]);
}

struct Cover {
    int column;
    std::string text;
};

struct FoldCase {
    // Becomes part of the test's name, where googletest takes only letters, digits and
    // underscores.
    const char* name;
    std::vector<Cover> overKeyBar;  // written over the resting KeyBar
    std::string row24;              // what the terminal's last row shows
    friend void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.name; }
};

class FoldLastRowTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldLastRowTest, RowAboveShowsWhatCoversTheFixedTexts) {
    ScreenCells cells{};
    Put(cells, 1, 23, std::string(ScreenColumns, 't'));
    Put(cells, 1, 24, MessageRow);
    Put(cells, 1, 25, RestingKeyBar);
    for (const Cover& cover : GetParam().overKeyBar) Put(cells, cover.column, 25, cover.text);
    ScreenCells folded = FoldLastRow(cells, Rest);
    EXPECT_EQ(RowOf(folded, 24), GetParam().row24);
    EXPECT_EQ(RowOf(folded, 23), std::string(ScreenColumns, 't'));
    // Folding changes row 24 alone; the covered row 25 stays in the cells as it was.
    EXPECT_EQ(RowOf(folded, 25), RowOf(cells, 25));
}

const std::string Edge(ScreenColumns, '=');

// A covered label brings along the field behind it, up to the next resting text: Free on columns
// 64 to 67 also shows 68 to 71, a 1 and three blanks. Changes in the fields alone show nothing. In
// the last case the edge's = equals the labels' own at columns 67 and 75, and the row must still
// come through whole.
INSTANTIATE_TEST_SUITE_P(
    Covers, FoldLastRowTest,
    ::testing::Values(
        FoldCase{"RestingKeyBarIsLeftOut", {}, MessageRow},
        FoldCase{"ChangingFieldsAreLeftOut", {{68, "1234"}, {76, "23"}, {79, "Lk"}}, MessageRow},
        FoldCase{"MessageInTheLegend", {{28, "New File..."}},
                 MessageRow.substr(0, 27) + "New File..." + MessageRow.substr(38)},
        // A cover ending with the legend's last character takes the column after it too.
        FoldCase{"MessageToTheLegendsEnd", {{50, "the end of it"}, {63, "!"}},
                 MessageRow.substr(0, 49) + "the end of it!" + MessageRow.substr(63)},
        FoldCase{"LabelCoveredTakesItsField", {{64, "Free"}}, MessageRow.substr(0, 63) + "Free1   " + MessageRow.substr(71)},
        FoldCase{"WholeRowCovered", {{1, Edge}}, Edge}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

TEST(FoldLastRow, NothingDeclaredShowsNothingOfTheLastRow) {
    ScreenCells cells{};
    Put(cells, 1, 24, MessageRow);
    Put(cells, 1, 25, Edge);
    EXPECT_EQ(RowOf(FoldLastRow(cells, {}), 24), MessageRow);
}

// Frames of a scrolled window and a changed row 25 on a renderer showing 24 rows.
TEST(ShortRenderer, NeverAddressesRow25NorMovesRows) {
    // Scroll regions are allowed here; otherwise finding none below would prove nothing.
    Renderer renderer{{ColourMode::Sixteen, true, CursorControl::Decscusr, ScrollControl::Region}};
    renderer.SetRows(ScreenRows - 1);
    ScreenCells cells{};
    cells.fill(Cell{' ', 0x07});
    for (int row = 1; row <= 23; ++row) Put(cells, 1, row, std::string(ScreenColumns, static_cast<char>('a' + row)));
    Put(cells, 1, 25, Edge);
    std::string full = renderer.Frame(cells, 1, 25, CursorStyle::Underline);
    // Rows 1 to 22 take the letter of the row below, c to x, and row 23 keeps its x: the picture
    // of a window scrolled up by one line.
    for (int row = 1; row <= 22; ++row) Put(cells, 1, row, std::string(ScreenColumns, static_cast<char>('a' + row + 1)));
    Put(cells, 1, 25, "changed");
    std::string scrolled = renderer.Frame(cells, 1, 25, CursorStyle::Underline);
    for (const std::string& bytes : {full, scrolled}) {
        // The sequences that hide and show the cursor have a ? before their 25 and do not match.
        EXPECT_EQ(bytes.find("\x1b[25"), std::string::npos);
        EXPECT_EQ(bytes.find('='), std::string::npos) << "row 25 is not drawn";
        EXPECT_EQ(bytes.find("changed"), std::string::npos);
        EXPECT_FALSE(std::regex_search(bytes, std::regex("\x1b\\[[0-9;]*r"))) << "no scroll region";
    }
    // The frame asked for row 25, so the cursor is held at the last row shown.
    EXPECT_NE(full.find("\x1b[24H"), std::string::npos) << "the cursor on row 24";
    // Row 1 now has the c that row 2 had before; with no lines moved by the terminal, it must go
    // out as text.
    EXPECT_NE(scrolled.find(std::string(ScreenColumns, 'c')), std::string::npos) << "moved rows drawn";
}

}  // namespace
}  // namespace morvane
