// What a CommandCode does: a known command runs, a character is typed, and
// the utility commands leave the text alone.
#include <gtest/gtest.h>

#include "support/session.h"

namespace morvane {
namespace {

using testing::Session;

TEST(Dispatch, UtilityCommandsAreNotTypedAsCharacters) {
    for (const char* key : {"<C-c>", "<C-d>", "<C-k>", "<C-p>", "<F9>", "<F10>", "<C-F7>"}) {
        SCOPED_TRACE(key);
        Session s;
        s.WriteFile("NOTES.TXT", "text\r\n");
        s.Run(key);
        EXPECT_EQ(s.Lines(), std::vector<std::string>{"text"});
        EXPECT_FALSE(ed.Buf.Changed);
    }
}

TEST(Dispatch, OtherControlCharactersAreTyped) {
    Session s;
    s.WriteFile("NOTES.TXT", "text\r\n");
    s.Run("<C-a> <C-z> <Esc>");
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"\x01\x1a\x1btext"});
    EXPECT_TRUE(ed.Buf.Changed);
}

}  // namespace
}  // namespace morvane
