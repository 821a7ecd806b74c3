// The KeyBar's fixed texts the editor declares are the ones it draws: on a
// terminal of 24 rows the resting KeyBar leaves no trace on row 24, whatever
// its fields say, and what covers it does show there.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/shortscreen.h"
#include "support/folded_row.h"
#include "support/session.h"

namespace morvane {
namespace {

using testing::FoldedRow24;
using testing::Session;

TEST(KeyBarRest, TheRestingKeyBarLeavesRow24AsItIs) {
    for (const char* keys : {"", "<Down> <Right> <Right>", "<C-F10>", "<End> <C-F10> <C-F10>"}) {
        Session s;
        s.WriteFile("NOTES.TXT", "first line\r\nsecond line\r\n");
        ASSERT_EQ(s.Run(keys), std::nullopt);
        EXPECT_EQ(FoldedRow24(s), s.Row(24)) << keys;
    }
}

TEST(KeyBarRest, AHelpPageShowsItsLastRowOnRow24) {
    Session s;
    s.WriteFile("NOTES.TXT", "first line\r\n");
    ASSERT_EQ(s.Run("<F1>"), std::nullopt);
    ASSERT_NE(s.Row(25), s.Row(24));
    EXPECT_EQ(FoldedRow24(s), s.Row(25));
}

}  // namespace
}  // namespace morvane
