// After every pop-up closes, each cell it covered is as it was, character and
// attribute, on a full screen and on a split one; nested pop-ups stay within
// the save stack's depth.
#include <gtest/gtest.h>

#include "tools/popup_fixture.h"

namespace morvane {
namespace {

using testing::Differences;

enum class Layout { FullScreen, Split };

// The keys must close whatever they open, because the test compares the screen after the last key
// with the one before the first.
struct RestoreCase {
    std::string name, keys;  // open, use and close
    Layout layout;
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

// In the nested scripts the first closing key ends only the table. The keys after it go to the
// pop-up below: "+1=" continues the calculation begun with 7, and the last <Esc> closes the
// calculator.
const std::pair<const char*, const char*> PopUps[] = {
    {"AsciiTable", "<C-F1> <Esc>"},
    {"AsciiTablePaged", "<C-F1> <Down> <PgUp> <End> <End> q"},
    {"Calculator", "<C-F8> 7+5= <Space> <Esc>"},
    {"AsciiTableOverTheCalculator", "<C-F8> 7 <C-F1> <Down> <Esc> +1= <Esc>"},
    {"ColourSetup", "<C-F9> <Up> <Down> <Down> <Esc>"},
    {"AsciiTableOverTheColourSetup", "<C-F9> <C-F1> x <Up> <Esc>"},
};

// The layout suffix keeps the test names unique when the same script runs on both layouts.
std::vector<RestoreCase> RestoreCases() {
    std::vector<RestoreCase> cases;
    for (auto [name, keys] : PopUps) {
        cases.push_back({std::string(name) + "OnAFullScreen", keys, Layout::FullScreen});
        cases.push_back({std::string(name) + "OnASplitScreen", keys, Layout::Split});
    }
    return cases;
}

class RestorationTest : public testing::ToolTest, public ::testing::WithParamInterface<RestoreCase> {
protected:
    // Every text cell different from its neighbours, in character and attribute.
    void PaintTextArea() {
        for (int row = 1; row <= EditAreaBottom; ++row)
            for (int column = 1; column <= ScreenColumns; ++column) {
                // 251 and 127 are different primes, so a pair of character and attribute repeats
                // only after 251 * 127 cells, far more than a screen holds. A cell restored from
                // the wrong place therefore shows. Row 3, column 11 gives i = 251: character 1,
                // attribute 125.
                int i = row * ScreenColumns + column;
                Pc().At(column, row) = Cell{static_cast<uint8_t>(i % 251 + 1), static_cast<uint8_t>(i % 127 + 1)};
            }
    }
};

TEST_P(RestorationTest, EveryCellComesBackWithItsAttribute) {
    const RestoreCase& c = GetParam();
    // Splitting comes before painting, since it loads a file and checks the texts drawn on the
    // screen.
    if (c.layout == Layout::Split) SplitScreen();
    PaintTextArea();
    ScreenCells before = Screen();
    CursorScanLines shape = Pc().GetCursorScanLines();
    int x = Pc().CursorX(), y = Pc().CursorY();
    Keys(c.keys);
    EXPECT_TRUE(Screen() == before) << Differences(Screen(), before);
    EXPECT_EQ(Pc().GetCursorScanLines(), shape);
    EXPECT_EQ(Pc().CursorX(), x);
    EXPECT_EQ(Pc().CursorY(), y);
    EXPECT_EQ(tk.SaveStack.depth, 0);
    EXPECT_NE(tk.ReserveBlock, nullptr) << "the reserve is held again";
}

INSTANTIATE_TEST_SUITE_P(PopUps, RestorationTest, ::testing::ValuesIn(RestoreCases()),
                         [](const auto& info) { return info.param.name; });

class SaveDepthTest : public testing::ToolTest {};

TEST_F(SaveDepthTest, TheTableOverTheCalculatorIsRefusedAtTheThirdLevelAndTheCalculatorGoesOn) {
    // These two saves leave one free slot. The calculator takes it, so the table over it is
    // refused, and the 8 must still reach the calculator to make 78.
    ASSERT_TRUE(SaveScreen(1, 1, 4, 4));
    ASSERT_TRUE(SaveScreen(2, 2, 3, 3));
    Keys("<C-F8> 7 <C-F1> 8");
    ASSERT_NE(Pc().Showing(1, MessageLine, " Max screen save depth reached! "), nullptr);
    EXPECT_EQ(Text(34, 11, 11), "         78");
    EXPECT_EQ(tk.SaveStack.depth, 3);
    EXPECT_EQ(Text(1, MessageLine, 9), "NOTES.TXT") << "the message line comes back";
}

TEST_F(SaveDepthTest, AFullStackRefusesEachPopUpAndItsKeysGoToTheEditor) {
    for (const char* open : {"<C-F1>", "<C-F8>", "<C-F9>"}) {
        SCOPED_TRACE(open);
        // A new session per opener gives the loop below an empty save stack to fill.
        Open({"text"});
        for (int i = 0; i < ScreenSaveStack::Limit; ++i) ASSERT_TRUE(SaveScreen(1, 1, 1, 1));
        Keys(std::string(open) + " 7");
        ASSERT_NE(Pc().Showing(1, MessageLine, " Max screen save depth reached! "), nullptr);
        // The 7 would be swallowed by an open pop-up; in the text it proves that the editor read
        // it.
        EXPECT_EQ(Lines(), std::vector<std::string>{"7text"});
        EXPECT_EQ(tk.SaveStack.depth, 3);
    }
}

TEST_F(SaveDepthTest, TheByteEditorGoesOnWhenItsPopUpsAreRefused) {
    Open({"abc"});
    for (int i = 0; i < ScreenSaveStack::Limit; ++i) ASSERT_TRUE(SaveScreen(1, 1, 1, 1));
    // The table, the calculator and the help page are refused in turn. 65 is then taken as a
    // character code and inserts "A", which leaves the cursor on "a".
    Keys("<C-F7> <F2> <F5> <F1> 65 <Enter>");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Aabc"});
    EXPECT_EQ(Text(1, MessageLine, 14), "ByteEdit:  C=a");
}

TEST_F(SaveDepthTest, TheByteEditorLeavesASplitScreenAsItFoundIt) {
    SplitScreen();
    ScreenCells before = Screen();
    // The first <Esc> closes the table, the second the calculator and the last the byte editor,
    // after <F3> has switched its mode.
    Keys("<C-F7> <F5> 1 <C-F1> <Esc> <Esc> <F3> <Esc>");
    EXPECT_TRUE(Screen() == before) << Differences(Screen(), before);
}

}  // namespace
}  // namespace morvane
