// Backspace and Del: deleting a character, and Del after a line's end joining
// the next line to it.
#include <string>
#include <vector>

#include "core/editing_fixture.h"
#include "support/test_names.h"
#include "support/window_check.h"
#include "text/numbering.h"

namespace morvane {
namespace {

// One row of the table: keys are run on the lines in before, opened with lineLength as the longest
// a line may get, and the remaining fields say what must be left.
struct DeleteCase {
    const char* name;
    std::vector<std::string> before;
    int lineLength;
    std::string keys;
    std::vector<std::string> after;
    // top and line are line numbers and row is the cursor's screen row, while column counts from
    // the start of the line. Column 13 with hoffset 13 is therefore the first column of the
    // window.
    int top, line, row, column, hoffset;  // where the window and the cursor end
};

class CharacterDeleteTable : public EditingTest, public ::testing::WithParamInterface<DeleteCase> {};

// Compares the text first, then the position, and last the drawn rows with the chain, so a
// deletion that is right in memory but not redrawn fails too.
TEST_P(CharacterDeleteTable, LeavesTheTextTheCursorAndTheWindow) {
    const DeleteCase& c = GetParam();
    Open(c.before, c.lineLength);
    Keys(c.keys);
    EXPECT_EQ(Lines(), c.after);
    EXPECT_EQ(TopNumber(), c.top);
    EXPECT_EQ(CurNumber(), c.line);
    EXPECT_EQ(Row(), c.row);
    EXPECT_EQ(Column(), c.column);
    EXPECT_EQ(ed.Buf.HOffset, c.hoffset);
    // A join or a removed line must leave LastLine on the real end with the right number.
    EXPECT_EQ(LineNumber(ed.Buf, ed.Buf.LastLine), static_cast<int>(c.after.size()));
    EXPECT_TRUE(ed.Buf.Changed) << "even when nothing was there to delete";
    testing::ExpectWindowShowsItsLines(S());
}

// "l1" to "l40", with l24 and l25 joined when joined is set.
std::vector<std::string> Forty(bool joined) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back("l" + std::to_string(i));
    if (joined) {
        // Index 23 holds l24, so the joined list has 39 lines with "l24l25" as its 24th.
        lines[23] += lines[24];
        lines.erase(lines.begin() + 24);
    }
    return lines;
}

// With "bc" behind it the line has 92 characters, so End stops in column 93 at offset 14. After 79
// Lefts the cursor is in column 14, and Backspace takes character 13 and scrolls to offset 13.
const std::string A90 = std::string(90, 'a');

// A join pads only when the cursor is more than one column past the end: in column 10 after
// "abcde" three blanks go in, in column 6 none. With a limit of 80, a line of 70 takes 10 of the
// next line's 20 characters and the rest stays a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Edits, CharacterDeleteTable,
    ::testing::Values(
        DeleteCase{"BackspaceDeletesLeftOfTheCursor", {"abcd"}, 120, "<Right> <Right> <BS>", {"acd"}, 1, 1, 1, 2, 1},
        DeleteCase{"BackspaceInColumnOneDeletesTheFirstCharacter", {"abcd"}, 120, "<BS>", {"bcd"}, 1, 1, 1, 1, 1},
        DeleteCase{"BackspaceInTheFirstScreenColumnScrollsLeft", {A90 + "bc"}, 120,
                   "<End> " + Repeat("<Left> ", 79) + "<BS>", {std::string(89, 'a') + "bc"}, 1, 1, 1, 13, 13},
        DeleteCase{"BackspacePastTheEndLeavesTheText", {"ab"}, 120, Repeat("<Right> ", 5) + "<BS>", {"ab"}, 1, 1, 1, 5, 1},
        DeleteCase{"DelDeletesUnderTheCursor", {"abcd", "next"}, 120, "<Right> <Del>", {"acd", "next"}, 1, 1, 1, 2, 1},
        DeleteCase{"DelPastTheEndOfTheLastLineDeletesNothing", {"ab"}, 120, Repeat("<Right> ", 4) + "<Del>", {"ab"},
                   1, 1, 1, 5, 1},
        DeleteCase{"DelOnAnEmptyLastLineRemovesIt", {"a", ""}, 120, "<Down> <Del>", {"a"}, 1, 1, 1, 1, 1},
        DeleteCase{"DelFarPastTheEndPadsTheJoin", {"abcde", "xyz"}, 120, Repeat("<Right> ", 9) + "<Del>",
                   {"abcde   xyz"}, 1, 1, 1, 10, 1},
        DeleteCase{"DelJustPastTheEndJoins", {"abcde", "xyz", "end"}, 120, Repeat("<Right> ", 5) + "<Del>",
                   {"abcdexyz", "end"}, 1, 1, 1, 6, 1},
        DeleteCase{"DelOnAnEmptyLineJoinsTheNext", {"", "b"}, 120, "<Del>", {"b"}, 1, 1, 1, 1, 1},
        DeleteCase{"DelPastAnEmptyLinePadsTheJoin", {"", "b"}, 120, Repeat("<Right> ", 3) + "<Del>", {"  b"},
                   1, 1, 1, 4, 1},
        DeleteCase{"DelJoinThatDoesNotFitMovesOnlyWhatFits", {std::string(70, 'a'), std::string(20, 'b'), "end"}, 80,
                   "<End> <Del>", {std::string(70, 'a') + std::string(10, 'b'), std::string(10, 'b'), "end"},
                   1, 1, 1, 71, 1},
        DeleteCase{"DelJoinOnAScrolledWindowKeepsTheCursorRow", Forty(false), 120, "<PgDn> <Down> <End> <Del>",
                   Forty(true), 23, 24, 2, 4, 1}),
    testing::ByName());

}  // namespace
}  // namespace morvane
