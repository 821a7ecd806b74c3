// Copies and moves in a small work space with a given number of lines left:
// a copy either gets every line it needs or changes nothing, after the error
// box; a move whose copy was refused deletes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block/block_fixture.h"
#include "text/linestore.h"
#include "support/environment.h"

namespace morvane {
namespace {

enum class Mode { Insert, Overwrite };

struct MemoryCase {
    const char* name;
    std::vector<std::string> file;
    Spot start, end, cursor;
    Mode mode;
    const char* keys;  // after F9
    int freeLines;     // records the work space still has room for
    bool refused;      // the error box shows and waits for Esc
    std::vector<std::string> text;
    MarksSeen after;
};

const std::string X78(78, 'x'), X79(79, 'x'), X80(80, 'x');

const MemoryCase Cases[] = {
    {"OverLinesCopyShortOfOneLineChangesNothing", {"aaaa", "bbbb", "cccc", "dddd", "xy"}, {1, 2}, {4, 3}, {5, 2},
     Mode::Insert, "c", 2, true, {"aaaa", "bbbb", "cccc", "dddd", "xy"}, {1, 2, 4, 2}},
    {"OverLinesCopyWithEveryLineItNeeds", {"aaaa", "bbbb", "cccc", "dddd", "xy"}, {1, 2}, {4, 3}, {5, 2},
     Mode::Insert, "c", 3, false, {"aaaa", "bbbb", "cccc", "dddd", "xaaa", "bbbb", "cccc", "ddy"}, {5, 2, 8, 2}},
    {"TextRightOfTheCursorIsNeverDropped", {"ab", "cd", X80}, {1, 1}, {2, 3}, {3, 2}, Mode::Insert, "c", 1, true,
     {"ab", "cd", X80}, {1, 1, 2, 2}},
    {"TextRightOfTheCursorGoesOnALineOfItsOwn", {"ab", "cd", X80}, {1, 1}, {2, 3}, {3, 2}, Mode::Insert, "c", 2,
     false, {"ab", "cd", "xab", "cd" + X78, "x"}, {3, 2, 4, 2}},
    {"OverwriteCopyRefusedRemovesNothing", {"ABCDE", X78 + "yz"}, {1, 1}, {1, 6}, {2, 79}, Mode::Overwrite, "c", 0,
     true, {"ABCDE", X78 + "yz"}, {1, 1, 1, 5}},
    {"OverwriteCopyThatSplitsWithALine", {"ABCDE", X78 + "yz"}, {1, 1}, {1, 6}, {2, 79}, Mode::Overwrite, "c", 1,
     false, {"ABCDE", X78 + "AB", "CDE"}, {2, 79, 3, 3}},
    {"InsertCopyThatWouldSplitIsRefused", {"ABCDE", X78}, {1, 1}, {1, 6}, {2, 3}, Mode::Insert, "c", 0, true,
     {"ABCDE", X78}, {1, 1, 1, 5}},
    {"CopyThatFitsItsLineNeedsNoMemory", {"ABCDE", "xy"}, {1, 2}, {1, 5}, {2, 2}, Mode::Insert, "c", 0, false,
     {"ABCDE", "xBCDy"}, {2, 2, 2, 4}},
    {"MoveWhoseCopyIsRefusedDeletesNothing", {"aaaa", "bbbb", "cccc", "dddd", "xy"}, {1, 2}, {4, 3}, {5, 2},
     Mode::Insert, "m", 2, true, {"aaaa", "bbbb", "cccc", "dddd", "xy"}, {1, 2, 4, 2}},
    {"MoveWithEveryLineItNeeds", {"aaaa", "bbbb", "cccc", "dddd", "xy"}, {1, 2}, {4, 3}, {5, 2}, Mode::Insert, "m",
     3, false, {"add", "xaaa", "bbbb", "cccc", "ddy"}, {2, 2, 5, 2}},
};

// Fills the work space with records and gives back count of them.
void LeaveRoomFor(int count) {
    std::vector<LineRecord*> taken;
    while (LineRecord* line = NewLineRecord(ed.Text)) taken.push_back(line);
    ASSERT_GE(taken.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) FreeLineRecord(ed.Text, taken[static_cast<size_t>(i)]);
}

class BlockMemoryTest : public BlockTest, public ::testing::WithParamInterface<MemoryCase> {
protected:
    testing::EnvironmentSetting small_{"MORVANE_WORKSPACE", "64"};
};

TEST_P(BlockMemoryTest, CopiesWholeOrNotAtAll) {
    const MemoryCase& c = GetParam();
    Open(c.file, 80);
    Mark(c.start, c.end);
    Keys(GoTo(c.cursor));
    if (c.mode == Mode::Overwrite) Keys("<Ins>");
    LeaveRoomFor(c.freeLines);
    // Without the box, the Esc would be typed into the text.
    Keys(std::string("<F9> ") + c.keys + (c.refused ? " <Esc>" : ""));
    EXPECT_EQ(Lines(), c.text);
    EXPECT_EQ(ShownMarks(), c.after);
    EXPECT_EQ(S().pc.PendingKeys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, BlockMemoryTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
