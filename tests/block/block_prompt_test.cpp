// The F9 prompt: its text, F1 for the block help page, letters in either
// case, and the file name written back.
#include <gtest/gtest.h>

#include "core/editor.h"
#include "support/screen_log.h"

namespace morvane {
namespace {

class BlockPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.session.WriteFile("NOTES.TXT", "abcdef\r\nghijkl\r\n");
        s.Run();
    }
    testing::LoggedSession s;
};

TEST_F(BlockPromptTest, AsksAndWritesTheFileNameBack) {
    s.Run("<Right> <F9> S");
    EXPECT_TRUE(s.pc.Showing(1, MessageLine, "Option (S,E,C,M,D,P,F1):    "));
    EXPECT_EQ(s.pc.Text(1, MessageLine, 28), "NOTES.TXT" + std::string(19, ' '));
    EXPECT_EQ(ed.Text.Block.StartLine, ed.Buf.CurLine);
    EXPECT_EQ(ed.Text.Block.StartColumn, 2) << "a capital letter counts";
}

TEST_F(BlockPromptTest, F1ShowsTheBlockHelpAndAsksAgain) {
    s.Run("<Right> <F9> <F1> <Esc> s");
    const ScreenCells* help = s.pc.Showing(27, 6, "[ BLOCK FUNCTIONS ]");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(s.pc.Showing(18, 11, "F9 M -- Move Block to Corsor Position"));
    EXPECT_EQ(ed.Text.Block.StartColumn, 2) << "the key after the help page is the answer";
    EXPECT_EQ(s.pc.Row(2).substr(0, 6), "ghijkl") << "the screen is back";
}

// Del, F10 and Down have the scan codes of S, D and P.
TEST_F(BlockPromptTest, ExtendedKeysAreNoLetters) {
    s.Run("<F9> <Del>");
    EXPECT_EQ(ed.Text.Block.StartLine, nullptr);
    s.Run("<F9> s <Right> <F9> e <F9> <F10> <F9> <Down>");
    EXPECT_TRUE(ed.Buf.BlockMarked) << "not deleted";
    EXPECT_EQ(s.session.Lines()[0], "abcdef");
    EXPECT_EQ(s.pc.PrintRuns(), 0);
    EXPECT_FALSE(s.pc.Showing(1, MessageLine, "Lines per page"));
}

}  // namespace
}  // namespace morvane
