// Points an operation carries through the edit layer: each row carries one
// point on a four-line file through one edit and reads it back.
#include <functional>
#include <string>
#include <vector>

#include "core/editing_fixture.h"
#include "text/lineedit.h"
#include "support/test_names.h"

namespace morvane {
namespace {

using Records = std::vector<LineRecord*>;  // the file's lines as they were, from 1

struct Place {
    int line, column;  // line: its number before the edit
    bool operator==(const Place&) const = default;
};

struct CarriedCase {
    const char* name;
    Place before;
    std::function<void(const Records&)> edit;
    Place after;
    std::vector<std::string> text;  // the file afterwards
};

class CarriedPointsTest : public EditingTest, public ::testing::WithParamInterface<CarriedCase> {
protected:
    Records OpenFile() {
        Open({"abcdefghij", "klmnopqrst", "uvwxyz", ""}, 80);
        Records lines(5, nullptr);
        for (int n = 1; n <= 4; ++n) lines[static_cast<size_t>(n)] = Line(n);
        return lines;
    }
    static Place Where(const Records& lines, const TextPoint& p) {
        for (size_t n = 1; n < lines.size(); ++n)
            if (lines[n] == p.line) return {static_cast<int>(n), p.column};
        return {0, p.column};
    }
};

TEST_P(CarriedPointsTest, FollowsItsCharacter) {
    const CarriedCase& c = GetParam();
    Records lines = OpenFile();
    TextPoint point{lines[static_cast<size_t>(c.before.line)], c.before.column};
    {
        CarriedPoints carried{ed.Text, {&point}};
        c.edit(lines);
    }
    EXPECT_EQ(Where(lines, point), c.after);
    EXPECT_EQ(Lines(), c.text);
}

const std::string X75(75, 'x');

INSTANTIATE_TEST_SUITE_P(
    Edits, CarriedPointsTest,
    ::testing::Values(
        CarriedCase{"BlanksBeforeItPushIt", {1, 5},
                    [](const Records& l) { InsertBlanks(ed.Buf, l[1], 5, 2, MarkUpkeep::Follow); }, {1, 7},
                    {"abcd  efghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"BlanksThatKeepTheMarksLeaveIt", {1, 5},
                    [](const Records& l) { InsertBlanks(ed.Buf, l[1], 5, 2, MarkUpkeep::Stay); }, {1, 5},
                    {"abcd  efghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"ItsCharacterRemovedItTakesTheNext", {1, 5},
                    [](const Records& l) { RemoveChars(ed.Buf, l[1], 4, 3, Marks::RemovedEnd::Stays); }, {1, 4},
                    {"abcghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"ItsCharacterReplacedItGoesBehindTheText", {1, 5},
                    [](const Records& l) { ReplaceChars(ed.Buf, l[1], 4, 2, "XYZ", MarkUpkeep::Follow); }, {1, 7},
                    {"abcXYZfghij", "klmnopqrst", "uvwxyz", ""}},
        CarriedCase{"PushedPastTheLineLengthItGoesWithItsCharacter", {1, 8},
                    [](const Records& l) { ReplaceChars(ed.Buf, l[1], 1, 0, X75, l[3], MarkUpkeep::Follow); }, {3, 9},
                    {X75 + "abcde", "klmnopqrst", "uvwxyzfghij", ""}},
        CarriedCase{"ABreakTakesItDown", {1, 5}, [](const Records& l) { BreakLine(ed.Buf, l[1], 4, l[4]); }, {4, 2},
                    {"abc", "klmnopqrst", "uvwxyz", "defghij"}},
        CarriedCase{"AJoinBringsItUp", {2, 3}, [](const Records& l) { JoinUp(ed.Buf, l[1], l[2]); }, {1, 13},
                    {"abcdefghijklmnopqrst", "", "uvwxyz", ""}},
        CarriedCase{"ItsLineRemovedItGoesToTheNextLineStart", {2, 5},
                    [](const Records& l) { RemoveLines(ed.Buf, l[2], l[3]); }, {4, 1}, {"abcdefghij", ""}},
        CarriedCase{"TheLastLinesRemovedItGoesToTheLineBefore", {4, 1},
                    [](const Records& l) { RemoveLines(ed.Buf, l[3], l[4]); }, {2, 1}, {"abcdefghij", "klmnopqrst"}},
        CarriedCase{"AnEditOnAnotherLineLeavesIt", {3, 2},
                    [](const Records& l) { InsertBlanks(ed.Buf, l[1], 1, 3, MarkUpkeep::Follow); }, {3, 2},
                    {"   abcdefghij", "klmnopqrst", "uvwxyz", ""}}),
    testing::ByName());

TEST_F(EditingTest, APointIsCarriedOnlyWhileItsCarrierLives) {
    Open({"abcdef"});
    TextPoint outer{Line(1), 4}, inner{Line(1), 5};
    {
        CarriedPoints carryOuter{ed.Text, {&outer}};
        {
            CarriedPoints carryInner{ed.Text, {&inner}};
            InsertBlanks(ed.Buf, Line(1), 1, 1, MarkUpkeep::Follow);
        }
        InsertBlanks(ed.Buf, Line(1), 1, 1, MarkUpkeep::Follow);
    }
    InsertBlanks(ed.Buf, Line(1), 1, 1, MarkUpkeep::Follow);
    EXPECT_EQ(outer.column, 6);
    EXPECT_EQ(inner.column, 6);
}

}  // namespace
}  // namespace morvane
