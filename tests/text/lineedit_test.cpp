// The edits of one line's text, and the splits and joins of lines, on a
// buffer of the text layer: each row is the text before, one edit and the
// text after, with the cursor, the block marks and carried points written in
// (support/text_fixture.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/test_names.h"
#include "support/text_fixture.h"
#include "text/lineedit.h"
#include "text/splicing.h"
#include "text/linestore.h"

namespace morvane {
namespace {

using testing::Lines;
using testing::TextFixture;
using RE = Marks::RemovedEnd;
using MU = MarkUpkeep;

using Edit = std::function<void(TextFixture&)>;

struct EditCase {
    const char* name;
    Lines before;
    Edit edit;
    Lines after;
    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }
};

class LineEdit : public ::testing::TestWithParam<EditCase> {};

// The fixture is built with its default line length, which is 80: rows that fill a line with X(78)
// have room for two more characters.
TEST_P(LineEdit, LeavesTheTextAndItsMarks) {
    TextFixture t(GetParam().before);
    GetParam().edit(t);
    EXPECT_EQ(Render(t), GetParam().after);
}

std::string X(int count) { return std::string(static_cast<size_t>(count), 'x'); }

// Each edit on the lines at those places, as the rows name them.
Edit Pad(int line, int length) {
    return [=](TextFixture& t) { PadLineTo(t.Buffer(), t.Line(line), length); };
}
Edit Over(int line, int column, char ch) {
    return [=](TextFixture& t) { TypeOver(t.Buffer(), t.Line(line), column, static_cast<uint8_t>(ch)); };
}
Edit In(int line, int column, char ch) {
    return [=](TextFixture& t) { TypeIn(t.Buffer(), t.Line(line), column, static_cast<uint8_t>(ch)); };
}
Edit Blanks(int line, int column, int count, MU upkeep) {
    return [=](TextFixture& t) { InsertBlanks(t.Buffer(), t.Line(line), column, count, upkeep); };
}
Edit Remove(int line, int column, int count, RE end) {
    return [=](TextFixture& t) { RemoveChars(t.Buffer(), t.Line(line), column, count, end); };
}
// The length is what the line keeps, not how much is cut off.
Edit Truncate(int line, int length, MU upkeep) {
    return [=](TextFixture& t) { TruncateLine(t.Buffer(), t.Line(line), length, upkeep); };
}
Edit Replace(int line, int column, int count, std::string text, MU upkeep) {
    return [=](TextFixture& t) { ReplaceChars(t.Buffer(), t.Line(line), column, count, text, upkeep); };
}
// The spill line is named by its place, like the edited one, and looked up when the edit runs; it
// takes what does not fit on the edited line.
Edit ReplaceSpilling(int line, int column, int count, std::string text, int spill, MU upkeep) {
    return [=](TextFixture& t) {
        ReplaceChars(t.Buffer(), t.Line(line), column, count, text, t.Line(spill), upkeep);
    };
}
// A new line after the line, then the break into it, as Enter makes them.
Edit Break(int line, int column) {
    return [=](TextFixture& t) {
        LineRecord* below = t.NewRecord();
        // The new record is both ends of a run of one. It is in the chain before the break, so
        // marks that go down with the text stand on a line Render can reach.
        LinkAfter(t.Buffer(), t.Line(line), below, below, 1);
        BreakLine(t.Buffer(), t.Line(line), column, below);
    };
}
// What JoinUp answers: all of the next line moved up, or only a part.
enum class Moved { Whole, Part };
// The next line stays in the chain even when all its text has moved up, so a whole join still
// expects an empty line after the joined one.
Edit Join(int line, Moved moved) {
    return [=](TextFixture& t) {
        EXPECT_EQ(JoinUp(t.Buffer(), t.Line(line), t.Line(line + 1)), moved == Moved::Whole);
    };
}
// A copy of a line's text on a new record, linked in after another line.
Edit CopyLine(int from, int after) {
    return [=](TextFixture& t) {
        // The old text is longer than the "abc" copied over it, so a length that was not reset
        // would show in the rendering.
        LineRecord* fresh = t.NewRecord("stale text");
        FillNewLine(fresh, t.Line(from));
        LinkAfter(t.Buffer(), t.Line(after), fresh, fresh, 1);
    };
}

// Blanks added behind a block do not widen it. Asked for 100, a line of 78 gets two blanks and
// stops at 80.
INSTANTIATE_TEST_SUITE_P(
    PadLineTo, LineEdit,
    ::testing::Values(EditCase{"AppendsBlanks", {"|a[b]"}, Pad(1, 5), {"|a[b]   "}},
                      EditCase{"NeverShortens", {"|abcd"}, Pad(1, 2), {"|abcd"}},
                      EditCase{"StopsAtTheLineLength", {"|" + X(78)}, Pad(1, 100), {"|" + X(78) + "  "}}),
    testing::ByName());

// Typing on column 5 of "ab" first fills columns 3 and 4 with blanks. A block already marked on
// column 5 stays there and then holds the typed character.
INSTANTIATE_TEST_SUITE_P(
    TypeOver, LineEdit,
    ::testing::Values(EditCase{"ReplacesTheCharacter", {"|a[bc]d"}, Over(1, 2, 'x'), {"|a[xc]d"}},
                      EditCase{"PastTheEndPadsWithBlanks", {"|ab"}, Over(1, 5, 'x'), {"|ab  x"}},
                      EditCase{"PastTheEndFillsAColumnMarkedThere", {"|ab~~[~]"}, Over(1, 5, 'x'), {"|ab  [x]"}}),
    testing::ByName());

// Typing on a column pushes an end that stands on it or after it, but a start only when it stands
// after it, so a character typed on the start's own column becomes part of the block. With the
// block on columns 2 to 3, typing on 2 leaves the start and moves the end to 4, while typing on 4
// moves neither. A carried point differs from a start: it is pushed on its own column too.
INSTANTIATE_TEST_SUITE_P(
    TypeIn, LineEdit,
    ::testing::Values(EditCase{"BeforeTheBlockPushesBothMarks", {"|a[bc]d"}, In(1, 1, 'x'), {"|xa[bc]d"}},
                      EditCase{"AtTheBlocksStartJoinsIt", {"|a[bc]d"}, In(1, 2, 'x'), {"|a[xbc]d"}},
                      EditCase{"InsideTheBlockWidensIt", {"|a[bc]d"}, In(1, 3, 'x'), {"|a[bxc]d"}},
                      EditCase{"JustAfterTheBlockStaysOutside", {"|a[bc]d"}, In(1, 4, 'x'), {"|a[bc]xd"}},
                      EditCase{"OnTheEndLineMovesOnlyTheEnd", {"|a[b", "cd]e"}, In(2, 1, 'x'), {"|a[b", "xcd]e"}},
                      EditCase{"AtTheEndAppends", {"|ab"}, In(1, 3, 'c'), {"|abc"}},
                      EditCase{"PushesACarriedPointOnItsColumn", {"|ab*c"}, In(1, 3, 'x'), {"|abx*c"}},
                      EditCase{"AFullLineTakesNothing", {"|" + X(78) + "[ab]"}, In(1, 1, 'y'), {"|" + X(78) + "[ab]"}}),
    testing::ByName());

// Unlike a typed character, blanks put in on the start's column push the start, so they stay
// outside the block. With Stay the columns hold and the text slides under them: the block on
// columns 2 to 3 of "abcd" covers a blank and a after two blanks go in front. Of five blanks on a
// line of 78, two fit.
INSTANTIATE_TEST_SUITE_P(
    InsertBlanks, LineEdit,
    ::testing::Values(EditCase{"AtTheBlocksStartStandBeforeIt", {"|a[bc]d"}, Blanks(1, 2, 2, MU::Follow), {"|a  [bc]d"}},
                      EditCase{"InsideTheBlockWidenIt", {"|a[bc]d"}, Blanks(1, 3, 2, MU::Follow), {"|a[b  c]d"}},
                      EditCase{"ThatKeepTheMarksLeaveTheirColumns", {"|a[bc]d"}, Blanks(1, 1, 2, MU::Stay), {"| [ a]bcd"}},
                      EditCase{"AsManyAsFit", {"|" + X(77) + "[a]"}, Blanks(1, 1, 5, MU::Follow), {"|  " + X(77) + "[a]"}},
                      EditCase{"NoneOnAFullLine", {"|" + X(80)}, Blanks(1, 1, 1, MU::Follow), {"|" + X(80)}}),
    testing::ByName());

// A start or carried point on a removed character takes the character that follows the run. An end
// has three choices, seen when columns 3 to 4 go from "abcde" with the end on 4: Stays puts it on
// column 3, now e, and StepsBack on column 2, the character before the run. From column 1,
// StepsBack goes on to the end of the line above, while StepsBackOnItsLine stops at column 0. If
// the end steps back before the start, as when the single character of a block goes, the block is
// no longer shown. A count past the line's end removes what is there.
INSTANTIATE_TEST_SUITE_P(
    RemoveChars, LineEdit,
    ::testing::Values(
        EditCase{"BeforeTheBlockPullsIt", {"|ab[cd]e"}, Remove(1, 1, 1, RE::Stays), {"|b[cd]e"}},
        EditCase{"OverTheStartPutsItOnTheNextCharacter", {"|ab[cd]e"}, Remove(1, 2, 2, RE::Stays), {"|a[d]e"}},
        EditCase{"TheStartCharacterGoesTheNextTakesItsPlace", {"|a[bc]d"}, Remove(1, 2, 1, RE::Stays), {"|a[c]d"}},
        EditCase{"TheEndCharacterGoesAndTheEndStaysOnItsColumn", {"|a[bc]d"}, Remove(1, 3, 1, RE::Stays), {"|a[bd]"}},
        EditCase{"TheEndCharacterGoesAndTheEndStepsBack", {"|a[bc]d"}, Remove(1, 3, 1, RE::StepsBack), {"|a[b]d"}},
        EditCase{"ARunOverTheEndStepsItBeforeTheRun", {"|a[bcd]e"}, Remove(1, 3, 2, RE::StepsBack), {"|a[b]e"}},
        EditCase{"ARunOverTheEndLeavesItOnTheCharacterAfter", {"|a[bcd]e"}, Remove(1, 3, 2, RE::Stays), {"|a[be]"}},
        EditCase{"AnEndSteppingBackFromColumnOneGoesToTheLineAbove", {"|a[bc", "d]ef"}, Remove(2, 1, 1, RE::StepsBack),
                 {"|a[bc]", "ef"}},
        EditCase{"AnEndSteppingBackOnItsLineStopsAtTheLineBreak", {"|a[bc", "d]ef"},
                 Remove(2, 1, 1, RE::StepsBackOnItsLine), {"|a[bc", "]ef"}},
        EditCase{"AnEndOnTheLineBreakIsPastTheRemoval", {"|a[bc", "]def"}, Remove(2, 1, 1, RE::StepsBack),
                 {"|a[bc", "]ef"}},
        EditCase{"TheOnlyCharacterOfABlockGoesAndTheBlockIsNoLongerShown", {"|ab[c]d"}, Remove(1, 3, 1, RE::StepsBack),
                 {"|ab}{d"}},
        EditCase{"ACharacterBeforeAOneCharacterBlockKeepsTheBlock", {"|ab[c]d"}, Remove(1, 2, 1, RE::StepsBack),
                 {"|a[c]d"}},
        EditCase{"ACarriedPointOnTheRunGoesToTheCharacterAfter", {"|ab*cde"}, Remove(1, 2, 2, RE::Stays), {"|a*de"}},
        EditCase{"NothingPastTheEnd", {"|abcd"}, Remove(1, 3, 5, RE::Stays), {"|ab"}},
        EditCase{"NothingAfterTheEnd", {"|ab~[~]"}, Remove(1, 3, 2, RE::StepsBack), {"|ab~[~]"}}),
    testing::ByName());

// With Follow, marks on the cut text go to the column just past the new end: cut to two
// characters, both marks of "ab[cd]e" land on column 3. With Stay the end keeps its column 4, two
// past the end. A length beyond the line's own changes nothing.
INSTANTIATE_TEST_SUITE_P(
    TruncateLine, LineEdit,
    ::testing::Values(EditCase{"MarksOnTheCutGoToTheLineEnd", {"|ab[cd]e"}, Truncate(1, 2, MU::Follow), {"|ab[~]"}},
                      EditCase{"AnEndOnTheCutGoesToTheLineEnd", {"|a[bcd]e"}, Truncate(1, 2, MU::Follow), {"|a[b~]"}},
                      EditCase{"ThatKeepsTheMarksLeavesThemPastTheEnd", {"|a[bcd]e"}, Truncate(1, 2, MU::Stay),
                               {"|a[b~~]"}},
                      EditCase{"AShorterLineIsLeft", {"|a[b]"}, Truncate(1, 5, MU::Follow), {"|a[b]"}}),
    testing::ByName());

// Marks on replaced characters go to the first character behind the new text: with "bc" replaced
// by "XY" in "abcde", both land on d, column 4. Without a spill line, what passes column 80 is
// lost, and its marks wait on column 81. With one, it is appended there and its marks go along: 75
// characters before "abcdefghij" push f to 81, so the end on it lands behind "uv" on column 3.
// With Stay the marks keep line and column even if the text under them has spilled.
INSTANTIATE_TEST_SUITE_P(
    ReplaceChars, LineEdit,
    ::testing::Values(
        EditCase{"TheTextTakesThePlace", {"|abcde"}, Replace(1, 2, 2, "XYZ", MU::Follow), {"|aXYZde"}},
        EditCase{"BeforeTheBlockPushesIt", {"|ab[cd]e"}, Replace(1, 1, 1, "XYZ", MU::Follow), {"|XYZb[cd]e"}},
        EditCase{"ShorterBeforeTheBlockPullsIt", {"|abc[de]"}, Replace(1, 1, 3, "X", MU::Follow), {"|X[de]"}},
        EditCase{"MarksOnTheReplacedGoBehindTheText", {"|a[bc]de"}, Replace(1, 2, 2, "XY", MU::Follow), {"|aXY[d]e"}},
        EditCase{"ThatKeepsTheMarksLeavesTheirColumns", {"|a[bc]de"}, Replace(1, 2, 2, "XYZ", MU::Stay), {"|a[XY]Zde"}},
        EditCase{"NothingReplacedPastTheEnd", {"|ab"}, Replace(1, 3, 4, "c", MU::Follow), {"|abc"}},
        EditCase{"WhatPassesTheLineLengthIsCut", {"|a[b]"}, Replace(1, 2, 0, X(79), MU::Follow),
                 {"|a" + X(79) + "[~]"}},
        EditCase{"ASpillGoesToTheEndOfTheSpillLine", {"|abc[def]ghij", "uv"},
                 ReplaceSpilling(1, 1, 0, X(75), 2, MU::Follow), {"|" + X(75) + "abc[de", "uvf]ghij"}},
        EditCase{"ASpillTakesCarriedPointsAlong", {"|abcdefgh*ij", ""}, ReplaceSpilling(1, 1, 0, X(75), 2, MU::Follow),
                 {"|" + X(75) + "abcde", "fgh*ij"}},
        EditCase{"ASpillThatKeepsTheMarksLeavesThem", {"|abc[def]ghij", ""},
                 ReplaceSpilling(1, 1, 0, X(75), 2, MU::Stay), {"|" + X(3) + "[" + X(3) + "]" + X(69) + "abcde", "fghij"}},
        EditCase{"NoSpillWhenTheTextFits", {"|a[b]", "cd"}, ReplaceSpilling(1, 1, 1, "XY", 2, MU::Follow),
                 {"|XY[b]", "cd"}}),
    testing::ByName());

// The character on the break column is the first to go down. A block start on that column stays on
// the upper line, past its new end, while a carried point there goes down to column 1, as the row
// breaking "ab" at column 5 shows. An end just before the column stays with its character. A break
// past the end moves no text, yet still moves the points standing there.
INSTANTIATE_TEST_SUITE_P(
    BreakLine, LineEdit,
    ::testing::Values(EditCase{"TheRestMovesDown", {"|abcdef"}, Break(1, 4), {"|abc", "def"}},
                      EditCase{"AStartOnTheColumnStaysBehind", {"|abc[def]"}, Break(1, 4), {"|abc[", "def]"}},
                      EditCase{"MarksAfterTheColumnGoDown", {"|ab[cd]ef"}, Break(1, 2), {"|a", "b[cd]ef"}},
                      EditCase{"AnEndJustBeforeTheColumnStays", {"|a[bc]def"}, Break(1, 4), {"|a[bc]", "def"}},
                      EditCase{"AtColumnOneTheWholeLineGoesDown", {"|[ab]"}, Break(1, 1), {"|[", "ab]"}},
                      EditCase{"PastTheEndMovesNoTextButThePointsThere", {"|ab~~*"}, Break(1, 5), {"|ab", "*"}},
                      EditCase{"TheLinesBelowFollow", {"|ab", "c]d"}, Break(1, 2), {"|a", "b", "c]d"}}),
    testing::ByName());

// Marks on the text that moves up gain the length of the upper line: a point on column 3 of the
// next line joins a line of 2 on column 5, even where no character stands. When just two
// characters fit, the rest closes up to column 1 of its own line, and the marks on it move left by
// two. An empty next line counts as wholly moved.
INSTANTIATE_TEST_SUITE_P(
    JoinUp, LineEdit,
    ::testing::Values(
        EditCase{"TheNextLineComesUpAndIsLeftEmpty", {"|ab", "cd"}, Join(1, Moved::Whole), {"|abcd", ""}},
        EditCase{"MarksOnTheNextLineComeUp", {"|a[b", "c]d"}, Join(1, Moved::Whole), {"|a[bc]d", ""}},
        EditCase{"PointsPastTheNextLinesEndComeUp", {"|ab", "c~*"}, Join(1, Moved::Whole), {"|abc~*", ""}},
        EditCase{"AnEmptyNextLine", {"|a[b]", ""}, Join(1, Moved::Whole), {"|a[b]", ""}},
        EditCase{"ALongLineTakesWhatFits", {"|" + X(78), "ab[cd]e"}, Join(1, Moved::Part), {"|" + X(78) + "ab", "[cd]e"}},
        EditCase{"MarksInThePartThatFitsComeUp", {"|" + X(78), "a[bc]d"}, Join(1, Moved::Part),
                 {"|" + X(78) + "a[b", "c]d"}}),
    testing::ByName());

// The block stays on the line copied from; the copy carries text alone.
INSTANTIATE_TEST_SUITE_P(FillNewLine, LineEdit,
                         ::testing::Values(EditCase{"ACopyOfTheTextWithoutItsMarks", {"|a[bc]", "d"}, CopyLine(1, 2),
                                                    {"|a[bc]", "d", "abc"}}),
                         testing::ByName());

// The two searches differ when they find nothing. FirstNonBlank answers one past the end, 4 for
// three blanks and 1 for an empty line, while FindChar answers 0, which is no column since columns
// count from 1.
TEST(LineEditSearch, FirstNonBlankAndFindChar) {
    TextFixture t({"|   ab b", "   ", ""});
    EXPECT_EQ(FirstNonBlank(t.Line(1)), 4);
    EXPECT_EQ(FirstNonBlank(t.Line(2)), 4) << "only blanks: one past the end";
    EXPECT_EQ(FirstNonBlank(t.Line(3)), 1);
    EXPECT_EQ(FindChar(t.Line(1), 'b'), 5) << "the first of them";
    EXPECT_EQ(FindChar(t.Line(1), 'c'), 0);
    EXPECT_EQ(FindChar(t.Line(3), ' '), 0);
}

}  // namespace
}  // namespace morvane
