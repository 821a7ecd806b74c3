#include <string>
#include <vector>

#include "core/editing_fixture.h"

namespace morvane {
namespace {

using BackspaceTest = EditingTest;

TEST_F(BackspaceTest, DeletesLeftOfTheCursor) {
    Open({"abcd"});
    Keys("<Right> <Right> <BS>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"acd"}));
    EXPECT_EQ(Column(), 2);
    EXPECT_EQ(Shown(1), "acd");
    EXPECT_TRUE(ed.Buf.Changed);
}

TEST_F(BackspaceTest, InColumnOneDeletesTheFirstCharacter) {
    Open({"abcd"});
    Keys("<BS>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"bcd"}));
    EXPECT_EQ(Column(), 1);
}

TEST_F(BackspaceTest, InTheFirstScreenColumnScrollsLeft) {
    Open({std::string(90, 'a') + "bc"});
    Keys("<End> " + Repeat("<Left> ", 79) + "<BS>");
    ASSERT_EQ(ed.Buf.HOffset, 13);
    EXPECT_EQ(Column(), 13);
    EXPECT_EQ(Lines()[0], std::string(89, 'a') + "bc");
    EXPECT_EQ(Shown(1), std::string(77, 'a') + "bc");
}

TEST_F(BackspaceTest, PastTheEndLeavesTheTextAlone) {
    Open({"ab"});
    Keys(Repeat("<Right> ", 5) + "<BS>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab"}));
    EXPECT_EQ(Column(), 5);
}

using DelTest = EditingTest;

TEST_F(DelTest, DeletesUnderTheCursor) {
    Open({"abcd", "next"});
    Keys("<Right> <Del>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"acd", "next"}));
    EXPECT_EQ(Column(), 2);
    EXPECT_EQ(Shown(1), "acd");
}

TEST_F(DelTest, JoinsAfterTheEndOfALine) {
    struct Case {
        std::vector<std::string> lines;
        int column;
        std::vector<std::string> joined;
    };
    const Case cases[] = {
        {{"abcde", "xyz"}, 10, {"abcde   xyz"}},
        {{"abcde", "xyz", "end"}, 6, {"abcdexyz", "end"}},
        {{"", "b"}, 1, {"b"}},
        {{"", "b"}, 4, {"  b"}},
    };
    for (const Case& c : cases) {
        Open(c.lines);
        Keys(Repeat("<Right> ", c.column - 1) + "<Del>");
        EXPECT_EQ(Lines(), c.joined) << c.lines[0] << " at " << c.column;
        EXPECT_EQ(CurNumber(), 1);
        EXPECT_EQ(Row(), 1);
        EXPECT_EQ(Column(), c.column);
        EXPECT_EQ(ed.Buf.LastLine->number, static_cast<int>(c.joined.size()));
        EXPECT_EQ(Shown(2), c.joined.size() > 1 ? c.joined[1] : "");
        EXPECT_TRUE(ed.Buf.Changed);
    }
}

TEST_F(DelTest, AJoinThatDoesNotFitMovesOnlyWhatFits) {
    Open({std::string(70, 'a'), std::string(20, 'b'), "end"}, 80);
    Keys("<End> <Del>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(70, 'a') + std::string(10, 'b'),
                                                 std::string(10, 'b'), "end"}));
}

TEST_F(DelTest, AJoinOnAScrolledWindowKeepsTheCursorRow) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back("l" + std::to_string(i));
    Open(lines);
    Keys("<PgDn> <Down> <End> <Del>");
    EXPECT_EQ(TopNumber(), 23);
    EXPECT_EQ(CurNumber(), 24);
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Shown(2), "l24l25");
    EXPECT_EQ(Shown(3), "l26");
}

TEST_F(DelTest, AnEmptyLastLineIsRemoved) {
    Open({"a", ""});
    Keys("<Down> <Del>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(CurNumber(), 1);
    EXPECT_EQ(Row(), 1);
}

TEST_F(DelTest, PastTheEndOfTheLastLineNothingIsDeleted) {
    Open({"ab"});
    Keys(Repeat("<Right> ", 4) + "<Del>");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab"}));
    EXPECT_TRUE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
