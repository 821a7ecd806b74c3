/*
 * Checks the Ctrl+G prompt, which takes l or p and then a number, and moves to that line or to
 * that percentage of the file. Each test opens numbered lines, so the text in the first window row
 * tells which line was reached, and then checks that the prompt has left the status rows as they
 * were. One test stops its script in mid-entry to look at the prompt itself.
 */
#include <string>
#include <vector>

#include "core/editing_fixture.h"

namespace morvane {
namespace {

using GotoLineTest = EditingTest;

// From line 3 of a file of 10 lines (7 for the percentages that need it).
TEST_F(GotoLineTest, GoesToTheLineOrPercentageAndStaysInsideTheFile) {
    struct Case {
        int lines;
        std::string keys;
        int target;
    };
    const Case cases[] = {
        {10, "l 5 <Enter>", 5},
        {10, "L 7 <Enter>", 7},
        {10, "l 99 <Enter>", 10},
        {10, "l 99999999999 <Enter>", 10},
        {10, "l 123456789012345678901234567890 <Enter>", 10},
        {10, "l 0 <Enter>", 1},
        {10, "l -3 <Enter>", 1},
        {10, "l +4 <Enter>", 4},
        {10, "l <Space> 6 <Space> <Enter>", 6},
        {10, "l 5.5 <Enter>", 3},
        {10, "l abc <Enter>", 3},
        {10, "l 4x <Enter>", 3},
        {10, "l <Enter>", 3},
        {10, "l 9 <BS> 2 <Enter>", 2},
        {7, "p 50 <Enter>", 4},
        {7, "P 100 <Enter>", 7},
        {10, "p 150 <Enter>", 10},
        {10, "p 99999999999 <Enter>", 10},
        {10, "p 0 <Enter>", 1},
        {10, "p 4 <Enter>", 1},
        {10, "p 5 <Enter>", 1},
        {10, "p 15 <Enter>", 2},
        {10, "p -20 <Enter>", 1},
        {10, "p 33.3 <Enter>", 3},
        {10, "p .75 <Enter>", 1},
        {10, "p 1e3 <Enter>", 3},
        {10, "p 1.2.3 <Enter>", 3},
        {10, "p . <Enter>", 3},
        {10, "p inf <Enter>", 3},
        {10, "p <Enter>", 3},
        {10, "x", 3},
        {10, "<Enter>", 3},
        {10, "<F1>", 3},
    };
    for (const Case& c : cases) {
        Open(testing::NumberedLines(c.lines));
        // The <Right> puts the cursor in column 2, so that the WhereX check below shows a real
        // return to column 1.
        Keys("<Down> <Down> <Right> <C-g> " + c.keys);
        EXPECT_EQ(CurNumber(), c.target) << c.keys;
        EXPECT_EQ(TopNumber(), c.target) << c.keys;
        EXPECT_EQ(Row(), 1) << c.keys;
        EXPECT_EQ(WhereX(), 1) << c.keys;
        EXPECT_EQ(Shown(1), "line " + std::to_string(c.target)) << c.keys;
        EXPECT_EQ(S().Row(24).substr(0, 28), "NOTES.TXT" + std::string(19, ' ')) << c.keys;
        EXPECT_FALSE(ed.Buf.Changed);
    }
}

TEST_F(GotoLineTest, PromptsAndEchoesTheKeyAndTheNumber) {
    Open(testing::NumberedLines(10));
    Keys("<C-g> l 12");  // the script ends while the number is being typed
    EXPECT_EQ(S().Row(24).substr(0, 28), "Percent/Line no.: l12" + std::string(7, ' '));
    // The prompt takes 18 cells, so column 19 holds the echoed l, the digits stand in 20 and 21,
    // and the cursor waits in 22.
    EXPECT_EQ(S().pc.AttrAt(19, 24), Cfg().MessageAttr);
    EXPECT_EQ(WhereX(), 22);
    EXPECT_EQ(WhereY(), 24);
}

// The console input echoes as far as the user types; the status rows come back whole.
TEST_F(GotoLineTest, ALongEntryLeavesTheStatusRowsIntact) {
    // Prompt and key take 19 cells, so 45 digits end within row 24, 70 need 89 cells and run over
    // its end, and 200 need more than two rows of 80.
    for (int digits : {45, 70, 200}) {
        Open(testing::NumberedLines(10));
        Keys("<C-g> l " + std::string(digits - 1, '0') + "5 <Enter>");
        EXPECT_EQ(CurNumber(), 5) << digits;
        EXPECT_EQ(Shown(1), "line 5") << digits;
        EXPECT_EQ(Shown(23), "") << digits;
        EXPECT_EQ(S().Row(24).substr(0, 58), "NOTES.TXT" + std::string(49, ' ')) << digits;
        EXPECT_EQ(S().Row(25).substr(0, 7), "F1-Help") << digits;
    }
}

}  // namespace
}  // namespace morvane
