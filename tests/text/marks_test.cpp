// The block marks' upkeep API, called directly: each row is a three-line text
// with its marks, one call that tells the marks of an edit (before the edit,
// so the text stays as it was), and the marks afterwards
// (support/text_fixture.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/text_fixture.h"
#include "text/marks.h"

namespace morvane {
namespace {

using testing::Lines;
using testing::TextFixture;

// In the texts [ and ] stand around a block that is marked, { and } around marks that are set
// while no block is shown, and ~ fills columns past the end of a line. Columns count from 1, and
// the end mark names the last character inside: in "|ab[cdef]ghij" the block runs from column 3 to
// column 6.
struct MarksCase {
    const char* name;
    Lines before;
    // Calls Marks without touching the text, so the marks in after lie on the old characters at
    // their new columns.
    std::function<void(TextFixture&)> edit;
    Lines after;
    friend void PrintTo(const MarksCase& c, std::ostream* out) { *out << c.name; }
};

class MarksApi : public ::testing::TestWithParam<MarksCase> {};

// Each row builds a fixture of its own, so no marks carry over from one row to the next.
TEST_P(MarksApi, FollowsTheEdit) {
    TextFixture t(GetParam().before);
    GetParam().edit(t);
    EXPECT_EQ(Render(t), GetParam().after);
}

using RE = Marks::RemovedEnd;
using AB = Marks::AtBlockStart;
using T = TextFixture;

const MarksCase Cases[] = {
    {"InsertBeforeBothMovesBoth", {"|ab[cdef]ghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Inserted(t.Buffer(), t.Line(1), 2, 2, AB::Joins); }, {"|abcd[efgh]ij", "klmnopqrst", "uvwxyz"}},
    {"InsertAtStartMovesOnlyTheEnd", {"|ab[cdef]ghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Inserted(t.Buffer(), t.Line(1), 3, 1, AB::Joins); }, {"|ab[cdefg]hij", "klmnopqrst", "uvwxyz"}},
    {"InsertAfterEndMovesNothing", {"|ab[cdef]ghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Inserted(t.Buffer(), t.Line(1), 7, 1, AB::Joins); }, {"|ab[cdef]ghij", "klmnopqrst", "uvwxyz"}},
    {"InsertOnAnotherLineMovesNothing", {"|ab[cdef]ghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Inserted(t.Buffer(), t.Line(2), 1, 3, AB::Joins); }, {"|ab[cdef]ghij", "klmnopqrst", "uvwxyz"}},
    {"RemoveBeforeBothMovesBoth", {"|abc[defghij", "klmnop]qrst", "uvwxyz"},
     [](T& t) { Marks::Removed(t.Buffer(), t.Line(1), 1, 2, RE::Stays); }, {"|a[bcdefghij", "klmnop]qrst", "uvwxyz"}},
    {"RemoveOverTheStartStopsAtTheCut", {"|abc[defghi]j", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Removed(t.Buffer(), t.Line(1), 2, 5, RE::Stays); }, {"|a[bcd]efghij", "klmnopqrst", "uvwxyz"}},
    {"RemovedEndStays", {"|a[bcde]fghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Removed(t.Buffer(), t.Line(1), 5, 1, RE::Stays); }, {"|a[bcde]fghij", "klmnopqrst", "uvwxyz"}},
    {"RemovedEndStepsBack", {"|a[bcde]fghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Removed(t.Buffer(), t.Line(1), 5, 1, RE::StepsBack); }, {"|a[bcd]efghij", "klmnopqrst", "uvwxyz"}},
    {"EndSteppingToColumnZeroGoesToTheLineAbove", {"|a[bcdefghij", "k]lmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Removed(t.Buffer(), t.Line(2), 1, 1, RE::StepsBack); },
     {"|a[bcdefghij]", "klmnopqrst", "uvwxyz"}},
    {"LastCharacterOfAOneLineBlockUnmarks", {"|ab[c]defghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Removed(t.Buffer(), t.Line(1), 3, 1, RE::StepsBack); }, {"|ab}{cdefghij", "klmnopqrst", "uvwxyz"}},
    {"SplitBeforeTheStartMovesBothToTheNewLine", {"|abcd[efg]hij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Split(t.Buffer(), t.Line(1), 3, t.Line(2), -1); }, {"|abcdefghij", "klm[nop]qrst", "uvwxyz"}},
    {"SplitAtTheStartKeepsItOnTheOldLine", {"|abcd[efg]hij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Split(t.Buffer(), t.Line(1), 5, t.Line(2), 0); }, {"|abcd[efghij", "klmnopq]rst", "uvwxyz"}},
    {"SplitAfterTheEndMovesNothing", {"|a[bcd]efghij", "klmnopqrst", "uvwxyz"},
     [](T& t) { Marks::Split(t.Buffer(), t.Line(1), 5, t.Line(2), 0); }, {"|a[bcd]efghij", "klmnopqrst", "uvwxyz"}},
    {"JoinWholeLineMovesMarksBehindTheText", {"|a[bcdefghij", "klmn]opqrst", "uvwxyz"},
     [](T& t) { Marks::Joined(t.Buffer(), t.Line(1), t.Line(2), 10); }, {"|a[bcdefghij~~~~]", "klmnopqrst", "uvwxyz"}},
    {"JoinPartMovesOnlyMarksInThePart", {"|abcdefghij", "k[lmnopqr]st", "uvwxyz"},
     [](T& t) { Marks::Joined(t.Buffer(), t.Line(1), t.Line(2), 5); }, {"|abcdefghij~[", "klm]nopqrst", "uvwxyz"}},
    {"DeletingTheStartLineMovesItDown", {"|a[bcdefghij", "klmnopqrst", "uvwx]yz"},
     [](T& t) { Marks::LinesDeleted(t.Buffer(), t.Line(1), t.Line(1)); }, {"|abcdefghij", "k[lmnopqrst", "uvwx]yz"}},
    {"DeletingTheEndLineMovesItUp", {"|a[bcdefghij", "klmnopqrst", "uvwx]yz"},
     [](T& t) { Marks::LinesDeleted(t.Buffer(), t.Line(3), t.Line(3)); }, {"|a[bcdefghij", "klmn]opqrst", "uvwxyz"}},
    {"DeletingALastStartLineMovesItUp", {"|abcdefghij", "klmnopqrst", "u{vwxyz"},
     [](T& t) { Marks::LinesDeleted(t.Buffer(), t.Line(3), t.Line(3)); }, {"|abcdefghij", "k{lmnopqrst", "uvwxyz"}},
    {"DeletingARunMovesTheStartPastIt", {"|a[bcdefghij", "klmnopqrst", "uvwx]yz"},
     [](T& t) { Marks::LinesDeleted(t.Buffer(), t.Line(1), t.Line(2)); }, {"|abcdefghij", "klmnopqrst", "u[vwx]yz"}},
    {"DeletingTheWholeBlockClearsIt", {"|abcdefghij", "k[lmnopqrst", "uvwx]yz"},
     [](T& t) { Marks::LinesDeleted(t.Buffer(), t.Line(2), t.Line(3)); }, {"|abcdefghij", "klmnopqrst", "uvwxyz"}},
    {"ReleasingAMarkedBufferClearsTheBlock", {"|a[bcdefghij", "klmnopqrst", "uvwx]yz"},
     [](T& t) { Marks::Release(t.Buffer()); }, {"|abcdefghij", "klmnopqrst", "uvwxyz"}},
    {"ReleasingAnotherBufferKeepsTheBlock", {"|a{bcdefghij", "klmnopqrst", "uvwx}yz"},
     [](T& t) {
         // Takes its memory from the fixture's space but is a different buffer from the one the
         // marks were set in, so releasing it must leave them alone.
         FileBuffer other = EmptyBuffer(t.Space());
         Marks::Release(other);
     },
     {"|a{bcdefghij", "klmnopqrst", "uvwx}yz"}},
};

// The row names become part of the test names, so each has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Edits, MarksApi, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a start mark is set here, so no block is shown; the release must go by the buffer the mark
// was set in and not by whether a block is visible.
TEST(MarksRelease, MarksSetInOneBufferAreReleasedWithItEvenWhenNotShown) {
    TextFixture t({"|one", "{two"});
    // The copy agrees with the original in everything, name and lines included, until the next
    // line gives it a new Identity. That leaves Identity as the only thing by which Release can
    // tell the two apart.
    FileBuffer sameName = t.Buffer();
    sameName.Identity = NewBufferIdentity();
    Marks::Release(sameName);
    EXPECT_EQ(Render(t), (Lines{"|one", "{two"})) << "a buffer of the same name is another buffer";
    // Comes second on purpose: the mark has to survive the release of the copy before its own
    // buffer takes it away.
    Marks::Release(t.Buffer());
    EXPECT_EQ(Render(t), (Lines{"|one", "two"}));
}

}  // namespace
}  // namespace morvane
