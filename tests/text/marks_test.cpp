// The block marks' upkeep API, called directly: each row sets the marks on a
// three-line file, tells the marks of one edit, and reads them back.
#include <functional>
#include <string>

#include "core/editing_fixture.h"
#include "text/linestore.h"
#include "text/marks.h"
#include "support/mark_places.h"

namespace morvane {
namespace {

using testing::MarkPlaces;

using LineAt = std::function<LineRecord*(int number)>;

struct MarksCase {
    const char* name;
    MarkPlaces before;
    std::function<void(const LineAt&)> edit;
    MarkPlaces after;
    friend void PrintTo(const MarksCase& c, std::ostream* out) { *out << c.name; }
};

class MarksApi : public EditingTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(MarksApi, FollowsTheEdit) {
    Open({"abcdefghij", "klmnopqrst", "uvwxyz"});
    testing::SetMarks(GetParam().before);
    GetParam().edit([](int n) { return Line(n); });
    EXPECT_EQ(testing::CurrentMarks(), GetParam().after);
}

using RE = Marks::RemovedEnd;
using AB = Marks::AtBlockStart;

const MarksCase Cases[] = {
    {"InsertBeforeBothMovesBoth", {1, 3, 1, 6, true}, [](const LineAt& l) { Marks::Inserted(ed.Buf, l(1), 2, 2, AB::Joins); },
     {1, 5, 1, 8, true}},
    {"InsertAtStartMovesOnlyTheEnd", {1, 3, 1, 6, true}, [](const LineAt& l) { Marks::Inserted(ed.Buf, l(1), 3, 1, AB::Joins); },
     {1, 3, 1, 7, true}},
    {"InsertAfterEndMovesNothing", {1, 3, 1, 6, true}, [](const LineAt& l) { Marks::Inserted(ed.Buf, l(1), 7, 1, AB::Joins); },
     {1, 3, 1, 6, true}},
    {"InsertOnAnotherLineMovesNothing", {1, 3, 1, 6, true}, [](const LineAt& l) { Marks::Inserted(ed.Buf, l(2), 1, 3, AB::Joins); },
     {1, 3, 1, 6, true}},
    {"RemoveBeforeBothMovesBoth", {1, 4, 2, 6, true},
     [](const LineAt& l) { Marks::Removed(ed.Buf, l(1), 1, 2, RE::Stays); }, {1, 2, 2, 6, true}},
    {"RemoveOverTheStartStopsAtTheCut", {1, 4, 1, 9, true},
     [](const LineAt& l) { Marks::Removed(ed.Buf, l(1), 2, 5, RE::Stays); }, {1, 2, 1, 4, true}},
    {"RemovedEndStays", {1, 2, 1, 5, true}, [](const LineAt& l) { Marks::Removed(ed.Buf, l(1), 5, 1, RE::Stays); },
     {1, 2, 1, 5, true}},
    {"RemovedEndStepsBack", {1, 2, 1, 5, true},
     [](const LineAt& l) { Marks::Removed(ed.Buf, l(1), 5, 1, RE::StepsBack); }, {1, 2, 1, 4, true}},
    {"EndSteppingToColumnZeroGoesToTheLineAbove", {1, 2, 2, 1, true},
     [](const LineAt& l) { Marks::Removed(ed.Buf, l(2), 1, 1, RE::StepsBack); }, {1, 2, 1, 10, true}},
    {"LastCharacterOfAOneLineBlockUnmarks", {1, 3, 1, 3, true},
     [](const LineAt& l) { Marks::Removed(ed.Buf, l(1), 3, 1, RE::StepsBack); }, {1, 3, 1, 2, false}},
    {"SplitBeforeTheStartMovesBothToTheNewLine", {1, 5, 1, 7, true},
     [](const LineAt& l) { Marks::Split(ed.Buf, l(1), 3, l(2), -1); }, {2, 4, 2, 6, true}},
    {"SplitAtTheStartKeepsItOnTheOldLine", {1, 5, 1, 7, true},
     [](const LineAt& l) { Marks::Split(ed.Buf, l(1), 5, l(2), 0); }, {1, 5, 2, 7, true}},
    {"SplitAfterTheEndMovesNothing", {1, 2, 1, 4, true},
     [](const LineAt& l) { Marks::Split(ed.Buf, l(1), 5, l(2), 0); }, {1, 2, 1, 4, true}},
    {"JoinWholeLineMovesMarksBehindTheText", {1, 2, 2, 4, true},
     [](const LineAt& l) { Marks::Joined(ed.Buf, l(1), l(2), 10); }, {1, 2, 1, 14, true}},
    {"JoinPartMovesOnlyMarksInThePart", {2, 2, 2, 8, true},
     [](const LineAt& l) { Marks::Joined(ed.Buf, l(1), l(2), 5); }, {1, 12, 2, 3, true}},
    {"DeletingTheStartLineMovesItDown", {1, 2, 3, 4, true},
     [](const LineAt& l) { Marks::LinesDeleted(ed.Buf, l(1), l(1)); }, {2, 2, 3, 4, true}},
    {"DeletingTheEndLineMovesItUp", {1, 2, 3, 4, true},
     [](const LineAt& l) { Marks::LinesDeleted(ed.Buf, l(3), l(3)); }, {1, 2, 2, 4, true}},
    {"DeletingALastStartLineMovesItUp", {3, 2, 0, 0, false},
     [](const LineAt& l) { Marks::LinesDeleted(ed.Buf, l(3), l(3)); }, {2, 2, 0, 0, false}},
    {"DeletingARunMovesTheStartPastIt", {1, 2, 3, 4, true},
     [](const LineAt& l) { Marks::LinesDeleted(ed.Buf, l(1), l(2)); }, {3, 2, 3, 4, true}},
    {"DeletingTheWholeBlockClearsIt", {2, 2, 3, 4, true},
     [](const LineAt& l) { Marks::LinesDeleted(ed.Buf, l(2), l(3)); }, {0, 0, 0, 0, false}},
    {"ReleasingAMarkedBufferClearsTheBlock", {1, 2, 3, 4, true},
     [](const LineAt&) { Marks::Release(ed.Buf); }, {0, 0, 0, 0, false}},
    {"ReleasingAnotherBufferKeepsTheBlock", {1, 2, 3, 4, false},
     [](const LineAt&) {
         FileBuffer other = EmptyBuffer(ed.Text);
         Marks::Release(other);
     }, {1, 2, 3, 4, false}},
};

INSTANTIATE_TEST_SUITE_P(Edits, MarksApi, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, MarksSetInOneBufferAreReleasedWithItEvenWhenNotShown) {
    Open({"one", "two"});
    ed.Text.Block.StartLine = Line(2);
    ed.Text.Block.StartColumn = 1;
    ed.Text.Block.StartFile = ed.Buf.Identity;
    FileBuffer sameName = ed.Buf;
    sameName.Identity = NewBufferIdentity();
    Marks::Release(sameName);
    EXPECT_EQ(ed.Text.Block.StartLine, Line(2)) << "a buffer of the same name is another buffer";
    Marks::Release(ed.Buf);
    EXPECT_EQ(ed.Text.Block.StartLine, nullptr);
}

}  // namespace
}  // namespace morvane
