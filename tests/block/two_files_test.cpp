// Blocks with two files in every screen mode: a block marked in the file that
// went aside is copied, moved, deleted and shifted from the other one, and two
// buffers of the same name are never taken for each other.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "block/block_fixture.h"

namespace morvane {
namespace {

// Runs one F9 command from the active file on a block marked in the file that went aside, then
// compares the text and the marks of both buffers. Each row opens and marks its first file before
// it loads the second, because marks are made in whichever file is active. The rows are crossed
// with the screen modes, so the same result is asked of every layout listed; split modes also
// check the highlights of both windows. Two tests at the end cover setting the marks themselves
// across files.
struct TwoFileCase {
    const char* name;
    std::vector<std::string> other;  // loaded first; its block is marked; it goes aside
    // The end is the cursor position at which the end is set, one past the last marked character:
    // {1, 2} to {2, 2} in abc, def takes bc, the line break and d.
    Spot start, end;
    std::vector<std::string> active;  // loaded second, under its own name or the same one
    bool sameName;
    Spot cursor;
    const char* keys;  // after F9
    std::vector<std::string> activeAfter, otherAfter;
    // Here the last column is inclusive, unlike the Spot above: {1, 1} to {1, 3} is seen as {1, 1,
    // 1, 2}. An empty value means that the buffer shows no block.
    MarksSeen activeMarks, otherMarks;
};

// In the same-name copy, the cursor at {2, 2} would lie inside the block if buffers were told
// apart by name. The copy must go through: b, then aaaa, bbbb and cc, then the remaining bbb.
const TwoFileCase Cases[] = {
    {"CopyFromTheOtherFile", {"abc", "def"}, {1, 2}, {2, 2}, {"12", "34"}, false, {2, 2}, "c",
     {"12", "3bc", "d4"}, {"abc", "def"}, {2, 2, 3, 1}, {}},
    {"MoveFromTheOtherFile", {"abc", "def"}, {1, 2}, {2, 2}, {"12", "34"}, false, {2, 2}, "m",
     {"12", "3bc", "d4"}, {"aef"}, {2, 2, 3, 1}, {}},
    {"DeleteInTheOtherFile", {"abc", "def"}, {1, 2}, {2, 2}, {"12", "34"}, false, {2, 2}, "d",
     {"12", "34"}, {"aef"}, {}, {}},
    {"DeleteWholeLinesInTheOtherFile", {"l1", "l2", "l3", "l4"}, {2, 1}, {4, 1}, {"12"}, false, {1, 1}, "d",
     {"12"}, {"l1", "l4"}, {}, {}},
    {"ShiftInTheOtherFile", {"ab", "cd"}, {1, 1}, {2, 3}, {"12", "34"}, false, {1, 1}, "<Right> <Esc>",
     {"12", "34"}, {" ab", " cd"}, {}, {1, 2, 2, 3}},
    {"WithinLineCopyFromTheOtherFile", {"abcdef"}, {1, 2}, {1, 5}, {"12"}, false, {1, 2}, "c",
     {"1bcd2"}, {"abcdef"}, {1, 2, 1, 4}, {}},
    {"PrintIgnoresABlockInTheOtherFile", {"abc"}, {1, 1}, {1, 3}, {"12"}, false, {1, 1}, "p",
     {"12"}, {"abc"}, {}, {1, 1, 1, 2}},
    {"SameNameBlockDoesNotRefuseTheActiveCursor", {"aaaa", "bbbb", "cccc"}, {1, 1}, {3, 3},
     {"aaaa", "bbbb", "cccc"}, true, {2, 2}, "c", {"aaaa", "baaaa", "bbbb", "ccbbb", "cccc"},
     {"aaaa", "bbbb", "cccc"}, {2, 2, 4, 2}, {}},
    {"SameNameDeleteActsOnTheOtherBuffer", {"aaaa", "bbbb", "cccc"}, {1, 1}, {3, 3}, {"aaaa", "bbbb", "cccc"},
     true, {2, 2}, "d", {"aaaa", "bbbb", "cccc"}, {"cc"}, {}, {}},
    {"SameNameMoveTakesTheOtherBuffersText", {"one", "two"}, {1, 1}, {1, 4}, {"one", "two"}, true, {2, 4}, "m",
     {"one", "twoone"}, {"", "two"}, {2, 4, 2, 6}, {}},
};

const ScreenModeKind Modes[] = {ScreenModeKind::FullScreen, ScreenModeKind::HorizontalSplit,
                                ScreenModeKind::VerticalSplit};

class TwoFilesTest : public BlockTest, public ::testing::WithParamInterface<std::tuple<TwoFileCase, ScreenModeKind>> {
};

TEST_P(TwoFilesTest, ActOnTheBufferThatHoldsTheBlock) {
    const auto& [c, mode] = GetParam();
    Open(c.other);
    Mark(c.start, c.end);
    LoadBeside(c.sameName ? "NOTES.TXT" : "OTHER.TXT", c.active);
    UseScreenMode(mode);
    Keys(GoTo(c.cursor) + "<F9> " + c.keys);
    EXPECT_EQ(Lines(), c.activeAfter);
    EXPECT_EQ(OtherLines(), c.otherAfter);
    EXPECT_EQ(ShownMarks(ed.Buf), c.activeMarks);
    EXPECT_EQ(ShownMarks(ed.SecBuf), c.otherMarks);
    EXPECT_EQ(S().pc.PrintRuns(), 0);
    if (mode == ScreenModeKind::FullScreen) return;
    // Compares two yes-or-no answers: highlighted cells must exist exactly when that buffer has
    // marks.
    EXPECT_EQ(HighlightedCells(ed.OtherWin) > 0, c.otherMarks.startLine > 0) << "the other window's highlight";
    EXPECT_EQ(HighlightedCells(ed.Win) > 0, c.activeMarks.startLine > 0) << "the active window's highlight";
    const EditWindow& w = ed.OtherWin;
    // A delete or move can shorten the text under this cursor, as when four lines become two.
    EXPECT_TRUE(ed.SecBuf.CursorY >= w.Top && ed.SecBuf.CursorY < w.Bottom && ed.SecBuf.CursorX > w.Left &&
                ed.SecBuf.CursorX <= w.Right)
        << "the other file's cursor stays in its window";
}

std::string ModeName(ScreenModeKind mode) {
    switch (mode) {
        case ScreenModeKind::FullScreen: return "FullScreen";
        case ScreenModeKind::HorizontalSplit: return "Horizontal";
        case ScreenModeKind::VerticalSplit: return "Vertical";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Table, TwoFilesTest, ::testing::Combine(::testing::ValuesIn(Cases), ::testing::ValuesIn(Modes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + ModeName(std::get<1>(info.param));
                         });

TEST_F(BlockTest, StartAndEndInDifferentFilesMakeNoBlock) {
    Open({"abc", "def"});
    // The empty second spot leaves the end unset, so only a start exists when the other file is
    // loaded.
    Mark({1, 1}, {});
    LoadBeside("OTHER.TXT", {"123", "456"});
    Keys(GoTo({2, 3}) + "<F9> e");
    EXPECT_EQ(ShownMarks(ed.Buf), MarksSeen{});
    EXPECT_EQ(ShownMarks(ed.SecBuf), MarksSeen{});
    Keys(GoTo({1, 1}) + "<F9> c <F9> d <F9> <Right>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"123", "456"}));
    EXPECT_EQ(OtherLines(), (std::vector<std::string>{"abc", "def"}));
}

TEST_F(BlockTest, MarkingInTheActiveFileUnmarksTheOther) {
    Open({"abc", "def"});
    Mark({1, 1}, {2, 2});
    LoadBeside("OTHER.TXT", {"123", "456"});
    UseScreenMode(ScreenModeKind::HorizontalSplit);
    // Without a highlight here, the zero expected after the new start would prove nothing.
    ASSERT_GT(HighlightedCells(ed.OtherWin), 0);
    Keys(GoTo({1, 2}) + "<F9> s");
    EXPECT_EQ(ShownMarks(ed.SecBuf), MarksSeen{});
    EXPECT_EQ(HighlightedCells(ed.OtherWin), 0);
    Keys(GoTo({2, 3}) + "<F9> e");
    EXPECT_EQ(ShownMarks(ed.Buf), (MarksSeen{1, 2, 2, 2}));
    EXPECT_EQ(HighlightedCells(ed.Win), 79 + 2) << "the first line from column 2 to the window's edge, 45 on the second";
}

}  // namespace
}  // namespace morvane
