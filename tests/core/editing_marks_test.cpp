// The block marks that the edits move, set directly in the state.
#include <string>
#include <vector>

#include "core/editing_fixture.h"
#include "support/mark_places.h"
#include "support/test_names.h"

namespace morvane {
namespace {

using testing::MarkPlaces;

struct Case {
    const char* name;
    std::vector<std::string> lines;
    MarkPlaces before;
    std::string keys;
    MarkPlaces after;
};

class BlockMarksTest : public EditingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BlockMarksTest, FollowTheCharactersTheyMark) {
    const Case& c = GetParam();
    Open(c.lines);
    // Marks point at line records, so they can only be set once Open has made the lines.
    testing::SetMarks(c.before);
    Keys(c.keys);
    EXPECT_EQ(testing::CurrentMarks(), c.after);
}

// Eight characters in each line make joins easy to follow: column 3 of the second line becomes 8 +
// 3 = 11 on the first.
const std::vector<std::string> Three = {"abcdefgh", "ijklmnop", "qrstuvwx"};

// Marks are inclusive, so a block that loses its only character ends before it starts, as in {1,
// 3, 1, 2}, and is unmarked. Enter on column 5 of "  abcdef" takes "cdef" to a new line behind an
// indentation of 2, so column 6 becomes 4; a start on column 5 itself stays behind. Deleting the
// start's line keeps its column on the line that follows, and deleting the end's line, here the
// last, keeps its column on the line above.
INSTANTIATE_TEST_SUITE_P(
    Edits, BlockMarksTest,
    ::testing::Values(
        Case{"DelLastMarkedCharacterUnmarks", Three, {1, 3, 1, 3, true}, "<Right> <Right> <Del>", {1, 3, 1, 2, false}},
        Case{"DelBeforeOneCharacterBlockKeepsIt", Three, {1, 3, 1, 3, true}, "<Right> <Del>", {1, 2, 1, 2, true}},
        Case{"DelAfterTheBlockLeavesIt", Three, {1, 2, 1, 3, true}, "<Right> <Right> <Right> <Del>", {1, 2, 1, 3, true}},
        Case{"DelOfTheEndsOnlyCharacterMovesItUp", Three, {1, 2, 2, 1, true}, "<Down> <Del>", {1, 2, 1, 8, true}},
        Case{"BackspaceShiftsMarksRightOfIt", Three, {1, 3, 1, 5, true}, "<Right> <Right> <BS>", {1, 2, 1, 4, true}},
        Case{"BackspacePastTheEndLeavesMarks", {"ab", "cd"}, {1, 5, 2, 1, true}, "<Right> <Right> <Right> <Right> <BS>", {1, 5, 2, 1, true}},
        Case{"JoinMovesMarksUp", Three, {2, 3, 3, 2, true}, "<End> <Del>", {1, 11, 2, 2, true}},
        Case{"JoinMovesTheEndUp", Three, {1, 2, 2, 4, true}, "<End> <Del>", {1, 2, 1, 12, true}},
        Case{"EnterMovesMarksRightOfTheCursorDown", {"  abcdef", "x"}, {1, 6, 1, 7, true}, "<Right> <Right> <Right> <Right> <Enter>", {2, 4, 2, 5, true}},
        Case{"EnterAtTheStartColumnKeepsTheStart", {"  abcdef", "x"}, {1, 5, 1, 7, true}, "<Right> <Right> <Right> <Right> <Enter>", {1, 5, 2, 5, true}},
        Case{"EnterRightOfTheBlockLeavesIt", {"  abcdef", "x"}, {1, 3, 1, 4, true}, "<Right> <Right> <Right> <Right> <Enter>", {1, 3, 1, 4, true}},
        Case{"DeleteLineOfAOneLineBlockClears", Three, {2, 1, 2, 3, true}, "<Down> <C-y>", {0, 0, 0, 0, false}},
        Case{"DeleteLineOfTheStartMovesItDown", Three, {1, 4, 3, 2, true}, "<C-y>", {1, 4, 2, 2, true}},
        Case{"DeleteLineOfTheEndMovesItUp", Three, {1, 4, 3, 2, true}, "<Down> <Down> <C-F2>", {1, 4, 2, 2, true}},
        Case{"DeleteLineOfAStartWithoutEndKeepsNoFreedLine", Three, {2, 4, 0, 0, false}, "<Down> <C-y>", {2, 4, 0, 0, false}},
        Case{"DelOfAOneCharacterBlockInColumnOneUnmarksIt", Three, {2, 1, 2, 1, true}, "<Down> <Del>",
             {2, 1, 1, 8, false}},
        Case{"DelOfAnEmptyLastLineMovesTheEndUp", {"abc", ""}, {1, 2, 2, 0, true}, "<Down> <Del>", {1, 2, 1, 0, false}},
        Case{"CtrlXLeavesMarks", Three, {1, 3, 1, 6, true}, "<Right> <C-x>", {1, 3, 1, 6, true}},
        Case{"TabExpansionLeavesMarks", {"a\tbc", "d\te"}, {1, 3, 2, 3, true}, "<C-F4>", {1, 3, 2, 3, true}},
        Case{"TrimmingTheLineEndLeavesMarks", {"ab    ", "cd"}, {1, 4, 1, 6, true}, "<End>", {1, 4, 1, 6, true}},
        Case{"EnterInFrontOfABlankIndentationLeavesMarksOnTheCursorColumn", {"   ", "x"}, {1, 6, 1, 8, true},
             "<Right> <Right> <Right> <Right> <Enter>", {2, 2, 2, 4, true}},
        Case{"TypingBeforeTheBlockShiftsIt", Three, {1, 3, 2, 2, true}, "z", {1, 4, 2, 2, true}}),
    testing::ByName());

// Marks beyond what fits of a join stay on their characters, which move left.
TEST_F(EditingTest, APartialJoinShiftsTheMarksLeftOnTheNextLine) {
    // 75 characters and a LineLength of 80 leave room for five, so "bcdef" moves up and "ghij"
    // stays behind.
    Open({std::string(75, 'a'), "bcdefghij"}, 80);
    ed.Text.Block.StartLine = Line(2);
    ed.Text.Block.StartColumn = 3;
    ed.Text.Block.EndLine = Line(2);
    ed.Text.Block.EndColumn = 8;
    Keys("<End> <Del>");
    ASSERT_EQ(Lines(), (std::vector<std::string>{std::string(75, 'a') + "bcdef", "ghij"}));
    EXPECT_EQ(ed.Text.Block.StartLine, Line(1));
    // The start was on 'd' in column 3, which moved up to 75 + 3 = 78. The end was on 'i' in
    // column 8, which stays on the second line and loses the five characters before it: 8 - 5 = 3.
    EXPECT_EQ(ed.Text.Block.StartColumn, 78);
    EXPECT_EQ(ed.Text.Block.EndLine, Line(2));
    EXPECT_EQ(ed.Text.Block.EndColumn, 3);
}

}  // namespace
}  // namespace morvane
