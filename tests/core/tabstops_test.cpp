// Tabs in unix mode: each shows as blanks up to the next stop of TabWidth,
// the cursor goes over it as one character, typing and deleting beside it
// keep the cursor behind the right character, and the Tab key types one
// where the text indents with tabs. Dos mode keeps a tab as one cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "core/window.h"
#include "platform/formats/filesmode.h"
#include "support/session.h"
#include "ui/screen.h"

namespace morvane {
namespace {

using testing::Session;

constexpr int TextRow = 1;     // the first line's row in the full-screen window
constexpr int TabStops = 5;    // the shipped TabWidth

struct TabCase {
    std::string name;
    std::string file;    // the file's bytes
    std::string keys;
    std::string row;     // the first line's row as shown, empty cells dropped
    int cursorX;         // the cursor's screen column
    std::string saved;   // the file's bytes after F3
    friend void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }
};

class UnixTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(UnixTabs, ShowMoveTypeAndSave) {
    const TabCase& c = GetParam();
    Session s({"Makefile"});
    s.WriteFile("Makefile", c.file);
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Run(), std::nullopt);
    ASSERT_EQ(Cfg().TabWidth, TabStops);
    ASSERT_EQ(s.Run(c.keys), std::nullopt);
    EXPECT_EQ(s.Shown(TextRow), c.row);
    EXPECT_EQ(s.pc.CursorX(), c.cursorX);
    ASSERT_EQ(s.Run("<F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("Makefile"), c.saved);
}

const std::string Rule = "all:\n\techo hi\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, UnixTabs,
    ::testing::Values(
        // Display and the moves.
        TabCase{"ShownToTheNextStop", "\tx\ta\n", "", "     x    a", 1, "\tx\ta\n"},
        TabCase{"RightStepsOverATab", "\tx\ta\n", "<Right>", "     x    a", 6, "\tx\ta\n"},
        TabCase{"RightOverBothTabs", "\tx\ta\n", "<Right> <Right> <Right>", "     x    a", 11, "\tx\ta\n"},
        TabCase{"LeftStepsBackOverATab", "\tx\ta\n", "<End> <Left> <Left>", "     x    a", 7, "\tx\ta\n"},
        TabCase{"LeftToTheLineStart", "\tx\ta\n", "<Right> <Left>", "     x    a", 1, "\tx\ta\n"},
        TabCase{"EndBehindTheShownText", "\tx\ta\n", "<End>", "     x    a", 12, "\tx\ta\n"},
        TabCase{"HomeFromBehindTabs", "\tx\ta\n", "<End> <Home>", "     x    a", 1, "\tx\ta\n"},
        TabCase{"TabsNotAtTheStart", "ab\tc\n", "<End>", "ab   c", 7, "ab\tc\n"},
        // Typing and deleting beside a tab.
        TabCase{"TypedBeforeATabShrinksIt", "ab\tc\n", "<Right> <Right> x", "abx  c", 4, "abx\tc\n"},
        TabCase{"TypedAfterATab", "ab\tc\n", "<Right> <Right> <Right> x", "ab   xc", 7, "ab\txc\n"},
        TabCase{"TypedAtTheStartOfATabLine", "\tc\n", "x", "x    c", 2, "x\tc\n"},
        TabCase{"BackspaceTakesTheTabWhole", "ab\tc\n", "<End> <Left> <BS>", "abc", 3, "abc\n"},
        TabCase{"BackspaceBeforeATabWidensIt", "ab\tc\n", "<Right> <Right> <BS>", "a    c", 2, "a\tc\n"},
        TabCase{"DelTakesTheTab", "ab\tc\n", "<Right> <Right> <Del>", "abc", 3, "abc\n"},
        TabCase{"DelOnTheLastTab", "x\t\tc\n", "<Right> <Del>", "x    c", 2, "x\tc\n"},
        // The Tab key.
        TabCase{"TabTypesATabInATabIndentedLine", "\techo\n", "<End> <Tab> x", "     echo x", 12, "\techo\tx\n"},
        TabCase{"TabTypesATabInAMakefile", Rule + "\nclean:\n", "<C-End> <End> <Enter> <Tab> rm", "all:", 8,
                Rule + "\nclean:\n\trm\n"},
        TabCase{"TabMovesWhereTheFileIndentsWithBlanks", "a:\n    b\n", "<Tab> x", "a:   x", 7, "a:   x\n    b\n"},
        TabCase{"TabMovesInAFileWithoutIndentation", "abc\n", "<Tab>", "abc", 6, "abc\n"},
        TabCase{"UndoOfATypedTabPutsTheCursorBack", "\techo\n", "<End> <Tab> <A-BS>", "     echo", 10, "\techo\n"},
        TabCase{"UndoOfTypingBeforeATab", "ab\tc\n", "<Right> <Right> x <A-BS>", "ab   c", 3, "ab\tc\n"},
        // A hit behind a tab: the cursor on its last character.
        TabCase{"FindBehindATab", "\tfoo bar\n", "<F7> F bar <Enter> <Enter>", "     foo bar", 12, "\tfoo bar\n"},
        TabCase{"ReplaceBehindATab", "\tfoo bar\n", "<F8> R foo <Enter> G <Enter> quux <Enter>", "     quux bar", 9,
                "\tquux bar\n"},
        TabCase{"EnterBehindATabKeepsTheRest", "\tab\n", "<Right> <Enter>", "", 1, "\t\nab\n"}),
    [](const auto& info) { return info.param.name; });

// A Makefile comes back byte for byte, unchanged and after an edit elsewhere.
TEST(UnixTabsRoundTrip, AMakefileByteForByte) {
    const std::string makefile = "CFLAGS = -O2\t# tuned\n\nall: app\n\napp: main.o\n\t$(CC) -o $@ $^\n\t@echo\tdone\n";
    Session s({"Makefile"});
    s.WriteFile("Makefile", makefile);
    s.pc.SetEnvironment(FilesModeVariable, "unix");
    ASSERT_EQ(s.Run("<C-End> <F3> <Enter>"), std::nullopt);
    EXPECT_EQ(s.ReadFile("Makefile"), makefile);
    ASSERT_EQ(s.Run("<C-Home> <End> x <BS> <Down> <Down> <Down> <Down> <Down> <End> <Left> <Left> <Left> <Left> <Left> "
                    "<Left> y <BS> <F3> <Enter>"),
              std::nullopt);
    EXPECT_EQ(s.ReadFile("Makefile"), makefile);
}

// Dos mode keeps a tab as one cell and the Tab key as a move.
TEST(DosTabs, OneCellAndTheTabKeyMoves) {
    Session s({"Makefile"});
    s.WriteFile("Makefile", "\tx\n");
    ASSERT_EQ(s.Run("<Right> <Right> <Tab>"), std::nullopt);
    EXPECT_EQ(s.Row(TextRow).substr(0, 2), "\tx");
    EXPECT_EQ(s.pc.CursorX(), 3 + TabStops);
    EXPECT_FALSE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
