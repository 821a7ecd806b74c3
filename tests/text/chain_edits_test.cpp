// Lines put into and taken out of a buffer's chain: each row is the text
// before with the window's top line, one change of the chain, and the text
// after, with the cursor line and the block marks written in
// (support/text_fixture.h), the top line, and the records still held.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/test_names.h"
#include "support/text_fixture.h"
#include "text/splicing.h"
#include "text/linestore.h"

namespace morvane {
namespace {

using testing::Lines;
using testing::TextFixture;

using Edit = std::function<void(TextFixture&)>;

// The window's top line has no mark in the notation, so its place is given and checked as a number
// beside the text.
struct ChainCase {
    const char* name;
    Lines before;
    int top;  // TopLine's place before the change
    Edit edit;
    Lines after;
    int topAfter;
    int outside = 0;  // records left out of the chain and not freed
    friend void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }
};

class ChainEdit : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainEdit, LeavesTheLinesTheWindowAndTheMarks) {
    const ChainCase& c = GetParam();
    TextFixture t(c.before);
    t.SetTop(c.top);
    c.edit(t);
    EXPECT_EQ(Render(t), c.after);
    EXPECT_EQ(t.TopPlace(), c.topAfter);
    // Each line of the result accounts for one record, and outside adds those a row leaves
    // unlinked on purpose. Unlinking two of four lines leaves two in the chain and two outside, so
    // four are still held; a record that was taken out and not freed would make the count too
    // high.
    EXPECT_EQ(t.RecordsHeld(), static_cast<int>(c.after.size()) + c.outside) << "every record taken out is freed";
}

// Both edits are captured by value, because the returned function runs long after the arguments
// are gone. Places named by the second edit are counted in the chain the first one leaves.
Edit Then(Edit first, Edit second) {
    return [=](TextFixture& t) {
        first(t);
        second(t);
    };
}

Edit InsertAfter() {
    return [](TextFixture& t) { InsertLineAfter(t.Buffer()); };
}

// New records holding the texts, linked among themselves.
std::pair<LineRecord*, LineRecord*> NewRun(TextFixture& t, const Lines& texts) {
    // The links between the new records are set here in both directions; joining the two ends to
    // the chain is left to LinkAfter. An empty list of texts would answer two nulls.
    LineRecord *first = nullptr, *last = nullptr;
    for (const std::string& text : texts) {
        LineRecord* line = t.NewRecord(text);
        if (last) {
            last->next = line;
            line->prev = last;
        } else {
            first = line;
        }
        last = line;
    }
    return {first, last};
}

// The records are made when the edit runs and not when the row is built, since they come from the
// work space of that test's own fixture. The count passed on must be the length of the run.
Edit LinkNew(int after, Lines texts) {
    return [=](TextFixture& t) {
        auto [first, last] = NewRun(t, texts);
        LinkAfter(t.Buffer(), t.Line(after), first, last, static_cast<int32_t>(texts.size()));
    };
}

// The run first..last leaves the chain; where answers the place the run links
// in after, counted in the chain without it, or 0 to leave it out.
Edit Unlink(int first, int last, int where = 0) {
    // Both ends are looked up before the run leaves, because places count differently afterwards.
    // Unlink(2, 3, 2) on a, b, c, d leaves a, d; place 2 is then d, and the run goes behind it to
    // give a, d, b, c.
    return [=](TextFixture& t) {
        LineRecord *from = t.Line(first), *to = t.Line(last);
        int32_t count = last - first + 1;
        UnlinkLines(t.Buffer(), from, to, count);
        // The run must come out with both ends cut, or following its links would lead back into
        // the chain it left.
        EXPECT_EQ(from->prev.get(), nullptr);
        EXPECT_EQ(to->next.get(), nullptr);
        if (where) LinkAfter(t.Buffer(), t.Line(where), from, to, count);
    };
}

Edit Delete(int line, int returned) {
    return [=](TextFixture& t) {
        LineRecord* result = DeleteLine(t.Buffer(), t.Line(line));
        EXPECT_EQ(t.Place(result), returned) << "the line that takes its place";
    };
}

// Besides the answered line this expects the buffer to be flagged as changed, which the helper for
// DeleteLine does not ask.
Edit RemoveOne(int line, int returned) {
    return [=](TextFixture& t) {
        LineRecord* result = RemoveLine(t.Buffer(), t.Line(line));
        EXPECT_EQ(t.Place(result), returned) << "the line that takes its place";
        EXPECT_TRUE(t.Buffer().Changed);
    };
}

enum class Top { Stays, Moves };  // whether the window's top went with the lines

Edit RemoveRun(int first, int last, int neighbour, Top top) {
    return [=](TextFixture& t) {
        LinesRemoved removed = RemoveLines(t.Buffer(), t.Line(first), t.Line(last));
        EXPECT_EQ(t.Place(removed.Neighbour), neighbour) << "the line next to the run";
        EXPECT_EQ(removed.TopMoved, top == Top::Moves);
    };
}

// The cursor goes to the new empty line while the block marks stay on their characters, so a line
// added behind the block's last line is outside the block.
INSTANTIATE_TEST_SUITE_P(
    InsertLineAfter, ChainEdit,
    ::testing::Values(ChainCase{"InTheMiddle", {"a", "|b", "c"}, 1, InsertAfter(), {"a", "b", "|", "c"}, 1},
                      ChainCase{"AfterTheLastLine", {"a", "|b"}, 2, InsertAfter(), {"a", "b", "|"}, 2},
                      ChainCase{"InsideABlock", {"a[b", "|c]", "d"}, 1, InsertAfter(), {"a[b", "c]", "|", "d"}, 1}),
    testing::ByName());

// The last row links c into the middle of the run linked just before, with no look at the chain in
// between, so the second link has to cope with numbers the first one left out of date.
INSTANTIATE_TEST_SUITE_P(
    LinkAfter, ChainEdit,
    ::testing::Values(
        ChainCase{"ARunInTheMiddle", {"|a", "d"}, 1, LinkNew(1, {"b", "c"}), {"|a", "b", "c", "d"}, 1},
        ChainCase{"ARunAfterTheLastLine", {"|a"}, 1, LinkNew(1, {"b", "c"}), {"|a", "b", "c"}, 1},
        ChainCase{"MarksStayOnTheirLines", {"|a[b", "c]"}, 1, LinkNew(1, {"x"}), {"|a[b", "x", "c]"}, 1},
        ChainCase{"LinesAfterAStaleRunReadTheirNumbers", {"|a", "e"}, 1,
                  Then(LinkNew(1, {"b", "d"}), LinkNew(2, {"c"})), {"|a", "b", "c", "d", "e"}, 1}),
    testing::ByName());

// The first three rows leave two records outside the chain; the last links them in again and so
// expects none outside.
INSTANTIATE_TEST_SUITE_P(
    UnlinkLines, ChainEdit,
    ::testing::Values(ChainCase{"ARunLeavesTheMiddle", {"|a", "b", "c", "d"}, 1, Unlink(2, 3), {"|a", "d"}, 1, 2},
                      ChainCase{"ARunLeavesTheTop", {"a", "b", "|c"}, 3, Unlink(1, 2), {"|c"}, 1, 2},
                      ChainCase{"ARunLeavesTheEnd", {"|a", "b", "c"}, 1, Unlink(2, 3), {"|a"}, 1, 2},
                      ChainCase{"AnUnlinkedRunLinksInElsewhere", {"|a", "b", "c", "d"}, 1, Unlink(2, 3, 2),
                                {"|a", "d", "b", "c"}, 1}),
    testing::ByName());

// When the last line goes from under the cursor, the cursor moves up a line and the window goes
// back with it if it can. With the top on c and the cursor on e, the third row, the top becomes b
// and d stands on the third row again. With the top on the first line there is nothing to go back
// to, and the cursor moves up a row. The only line of a buffer is emptied, not taken out, so the
// chain keeps one record.
INSTANTIATE_TEST_SUITE_P(
    DeleteLine, ChainEdit,
    ::testing::Values(
        ChainCase{"TheOnlyLineIsEmptied", {"|ab"}, 1, Delete(1, 1), {"|"}, 1},
        ChainCase{"TheFirstLineUnderTheCursor", {"|a", "b", "c"}, 1, Delete(1, 1), {"|b", "c"}, 1},
        ChainCase{"TheFirstLineMakesTheNextOneTheTop", {"a", "b", "|c"}, 3, Delete(1, 1), {"b", "|c"}, 1},
        ChainCase{"TheLastLineUnderTheCursorScrollsTheWindowBack", {"a", "b", "c", "d", "|e"}, 3, Delete(5, 4),
                  {"a", "b", "c", "|d"}, 2},
        ChainCase{"TheLastLineUnderTheCursorWithTheWindowAtTheFirstLine", {"a", "b", "|c"}, 1, Delete(3, 2),
                  {"a", "|b"}, 1},
        ChainCase{"TheLastLineUnderTheCursorOnTheTopRow", {"a", "b", "|c"}, 3, Delete(3, 2), {"a", "|b"}, 2},
        ChainCase{"TheLastLineBelowTheCursor", {"a", "|b", "c"}, 1, Delete(3, 2), {"a", "|b"}, 1},
        ChainCase{"TheTopLineInTheMiddle", {"a", "|b", "c"}, 2, Delete(2, 2), {"a", "|c"}, 2},
        ChainCase{"ALineAboveTheWindow", {"a", "b", "|c", "d"}, 3, Delete(2, 2), {"a", "|c", "d"}, 2}),
    testing::ByName());

// A block mark on the removed line keeps its column and changes its line: a start goes to the line
// below, or above when there is none, and an end goes to the line above. In "a[bc", "d]e" the
// start comes down to column 2 while the end is on column 1, so the block is backwards and no
// longer shown, which is why the row expects braces.
INSTANTIATE_TEST_SUITE_P(
    RemoveLine, ChainEdit,
    ::testing::Values(
        ChainCase{"TheStartLineGoesAndTheStartMovesDown", {"|a", "[b", "c]", "d"}, 1, RemoveOne(2, 2),
                  {"|a", "[c]", "d"}, 1},
        ChainCase{"TheEndLineGoesAndTheEndMovesUp", {"|a", "[b", "c]", "d"}, 1, RemoveOne(3, 3), {"|a", "[b]", "d"}, 1},
        ChainCase{"ABlockOnTheLineGoesWithIt", {"|a", "b[c]"}, 1, RemoveOne(2, 1), {"|a"}, 1},
        ChainCase{"ALastStartLineMovesItsStartUp", {"|ab", "cd", "u{vw"}, 1, RemoveOne(3, 2), {"|ab", "c{d"}, 1},
        ChainCase{"AStartMovedPastTheEndUnmarksTheBlock", {"|a[bc", "d]e"}, 1, RemoveOne(1, 1), {"|d}{e"}, 1},
        ChainCase{"TheCursorLineGoesAndTheNextTakesTheCursor", {"a", "|b", "c"}, 1, RemoveOne(2, 2), {"a", "|c"}, 1},
        ChainCase{"TheOnlyLineIsEmptiedAndItsBlockGoes", {"|a[bc]"}, 1, RemoveOne(1, 1), {"|"}, 1}),
    testing::ByName());

INSTANTIATE_TEST_SUITE_P(
    RemoveLines, ChainEdit,
    ::testing::Values(
        ChainCase{"AMiddleRunLeavesTheCursorBeforeIt", {"a", "b", "|c", "d", "e"}, 1, RemoveRun(2, 4, 1, Top::Stays),
                  {"|a", "e"}, 1},
        ChainCase{"ARunHoldingTheTopInTheMiddle", {"a", "b", "|c", "d", "e"}, 2, RemoveRun(2, 3, 1, Top::Moves),
                  {"|a", "d", "e"}, 1},
        ChainCase{"ARunAtTheTop", {"|a", "b", "c"}, 1, RemoveRun(1, 2, 1, Top::Moves), {"|c"}, 1},
        ChainCase{"ARunAtTheEnd", {"a", "b", "|c"}, 2, RemoveRun(2, 3, 1, Top::Moves), {"|a"}, 1},
        ChainCase{"ARunBelowTheCursor", {"|a", "b", "c", "d"}, 1, RemoveRun(3, 4, 2, Top::Stays), {"|a", "b"}, 1},
        ChainCase{"ARunAboveTheWindow", {"a", "b", "c", "|d"}, 4, RemoveRun(1, 2, 1, Top::Stays), {"c", "|d"}, 2},
        ChainCase{"TheWholeFileLeavesItsFirstLineEmpty", {"a", "|b", "c"}, 1, RemoveRun(1, 3, 1, Top::Moves), {"|"}, 1},
        ChainCase{"TheWholeFileWhileNumbersAreStale", {"a", "|b", "c"}, 1,
                  Then(InsertAfter(), RemoveRun(1, 4, 1, Top::Moves)), {"|"}, 1},
        ChainCase{"AStartInTheRunMovesPastIt", {"a", "[b", "|c", "d]", "e"}, 1, RemoveRun(1, 2, 1, Top::Moves),
                  {"|[c", "d]", "e"}, 1},
        ChainCase{"AnEndInTheRunMovesBeforeIt", {"|a", "[b", "c", "d]", "e"}, 1, RemoveRun(3, 5, 2, Top::Stays),
                  {"|a", "[b]"}, 1},
        ChainCase{"ABlockInsideTheRunGoes", {"|a", "[b", "c]", "d"}, 1, RemoveRun(2, 3, 1, Top::Stays), {"|a", "d"}, 1},
        ChainCase{"TheWholeFileWithItsBlock", {"[a", "|b]"}, 1, RemoveRun(1, 2, 1, Top::Moves), {"|"}, 1}),
    testing::ByName());

}  // namespace
}  // namespace morvane
