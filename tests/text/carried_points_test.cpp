// Points an operation carries through the edit layer: each row carries one
// point (*) on a four-line text through one edit (support/text_fixture.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/test_names.h"
#include "support/text_fixture.h"
#include "text/lineedit.h"
#include "text/splicing.h"

namespace morvane {
namespace {

using testing::Lines;
using testing::TextFixture;
using T = TextFixture;

struct CarriedCase {
    const char* name;
    Lines before;
    std::function<void(TextFixture&)> edit;
    Lines after;
    // gtest finds this by argument lookup and prints the case's name in a failure, where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const CarriedCase& c, std::ostream* out) { *out << c.name; }
};

class CarriedPointsTest : public ::testing::TestWithParam<CarriedCase> {};

// Comparing the whole rendering, and not just the point, also catches a change of the cursor, of
// another line or of the chain's numbering, since Render adds a line for each fault it finds.
TEST_P(CarriedPointsTest, FollowsItsCharacter) {
    TextFixture t(GetParam().before);
    GetParam().edit(t);
    EXPECT_EQ(Render(t), GetParam().after);
}

// In front of the ten characters of the first line this makes 85, five more than the 80 a line of
// the fixture holds, so "fghij" has to spill.
const std::string X75(75, 'x');

// The point belongs to the character on its column. In the spilling row it stands on h, column 8;
// 75 characters in front make that 83, the third past the line length, so it lands third behind
// the six characters of "uvwxyz", on column 9. When its character goes, the point takes the next
// one left: with "de" replaced by "XYZ" it moves from e to f, column 7. When its whole line goes,
// it takes column 1 of a line that remains.
INSTANTIATE_TEST_SUITE_P(
    Edits, CarriedPointsTest,
    ::testing::Values(
        CarriedCase{"BlanksBeforeItPushIt", {"|abcd*efghij", "klmnopqrst", "uvwxyz", ""},
                    [](T& t) { InsertBlanks(t.Buffer(), t.Line(1), 5, 2, MarkUpkeep::Follow); },
                    {"|abcd  *efghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"BlanksThatKeepTheMarksLeaveIt", {"|abcd*efghij", "klmnopqrst", "uvwxyz", ""},
                    [](T& t) { InsertBlanks(t.Buffer(), t.Line(1), 5, 2, MarkUpkeep::Stay); },
                    {"|abcd*  efghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"ItsCharacterRemovedItTakesTheNext", {"|abcd*efghij", "klmnopqrst", "uvwxyz", ""},
                    [](T& t) { RemoveChars(t.Buffer(), t.Line(1), 4, 3, Marks::RemovedEnd::Stays); },
                    {"|abc*ghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"ItsCharacterReplacedItGoesBehindTheText", {"|abcd*efghij", "klmnopqrst", "uvwxyz", ""},
                    [](T& t) { ReplaceChars(t.Buffer(), t.Line(1), 4, 2, "XYZ", MarkUpkeep::Follow); },
                    {"|abcXYZ*fghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"PushedPastTheLineLengthItGoesWithItsCharacter", {"|abcdefg*hij", "klmnopqrst", "uvwxyz", ""},
                    [](T& t) { ReplaceChars(t.Buffer(), t.Line(1), 1, 0, X75, t.Line(3), MarkUpkeep::Follow); },
                    {"|" + X75 + "abcde", "klmnopqrst", "uvwxyzfg*hij", ""}},
        CarriedCase{"ABreakTakesItDown", {"|abcd*efghij", "klmnopqrst", "uvwxyz", ""},
                    [](T& t) { BreakLine(t.Buffer(), t.Line(1), 4, t.Line(4)); },
                    {"|abc", "klmnopqrst", "uvwxyz", "d*efghij"}},
        CarriedCase{"AJoinBringsItUp", {"|abcdefghij", "kl*mnopqrst", "uvwxyz", ""},
                    [](T& t) { JoinUp(t.Buffer(), t.Line(1), t.Line(2)); },
                    {"|abcdefghijkl*mnopqrst", "", "uvwxyz", ""}},
        CarriedCase{"ItsLineRemovedItGoesToTheNextLineStart", {"|abcdefghij", "klmn*opqrst", "uvwxyz", ""},
                    [](T& t) { RemoveLines(t.Buffer(), t.Line(2), t.Line(3)); }, {"|abcdefghij", "*"}},
        CarriedCase{"TheLastLinesRemovedItGoesToTheLineBefore", {"|abcdefghij", "klmnopqrst", "uvwxyz", "*"},
                    [](T& t) { RemoveLines(t.Buffer(), t.Line(3), t.Line(4)); }, {"|abcdefghij", "*klmnopqrst"}},
        CarriedCase{"AnEditOnAnotherLineLeavesIt", {"|abcdefghij", "klmnopqrst", "u*vwxyz", ""},
                    [](T& t) { InsertBlanks(t.Buffer(), t.Line(1), 1, 3, MarkUpkeep::Follow); },
                    {"|   abcdefghij", "klmnopqrst", "u*vwxyz", ""}}),
    testing::ByName());

// Three blanks go in before both points, one at a time. The first finds both carriers alive and
// moves outer from 4 to 5 and inner from 5 to 6. The second finds the outer carrier alone and
// moves outer to 6. The third finds neither, so both points end on column 6, though one moved
// twice and the other once.
TEST(CarriedPoints, APointIsCarriedOnlyWhileItsCarrierLives) {
    TextFixture t({"|abcdef"});
    TextPoint outer{t.Line(1), 4}, inner{t.Line(1), 5};
    {
        CarriedPoints carryOuter{t.Space(), {&outer}};
        {
            CarriedPoints carryInner{t.Space(), {&inner}};
            InsertBlanks(t.Buffer(), t.Line(1), 1, 1, MarkUpkeep::Follow);
        }
        InsertBlanks(t.Buffer(), t.Line(1), 1, 1, MarkUpkeep::Follow);
    }
    InsertBlanks(t.Buffer(), t.Line(1), 1, 1, MarkUpkeep::Follow);
    EXPECT_EQ(outer.column, 6);
    EXPECT_EQ(inner.column, 6);
}

}  // namespace
}  // namespace morvane
