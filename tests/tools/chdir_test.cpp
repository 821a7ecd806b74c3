// Ctrl+C: the answers that change the directory, the ones that fail, and
// what the MessageLine shows.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "platform/formats/dospath.h"
#include "support/screen_log.h"
#include "support/test_names.h"

namespace morvane {
namespace {

using testing::LoggedSession;

namespace fs = std::filesystem;

// Types an answer at the directory prompt of a logged session, then judges it by the process's
// real current directory and by the screens shown on row 24. The table-driven test builds the same
// small tree for each answer before any key is sent, since the answers refer to it. The two tests
// after it look at the default the prompt offers and at an answer that starts from the root.
constexpr const char* Failed = "Error fnd in dir/path name! ";
constexpr const char* NoAnswer = "No Drive/Directory entered!";

struct ChdirCase {
    const char* name;
    const char* typed;     // replaces the default
    const char* ending;    // the current directory afterwards, below the session's
    const char* message;   // nullptr: none
    friend std::ostream& operator<<(std::ostream& out, const ChdirCase& c) { return out << c.name; }
};

class ChangeDirectory : public ::testing::TestWithParam<ChdirCase> {};

TEST_P(ChangeDirectory, Answer) {
    LoggedSession s;
    fs::create_directories(s.session.Directory() + "/sub/deeper");
    s.session.WriteFile("plain", "");
    ASSERT_EQ(s.Run(std::string("<C-C> ") + GetParam().typed + " <Enter>"), std::nullopt);
    // An empty ending expects the session's own directory, so nothing has changed. canonical
    // resolves symbolic links, because the path the system reports has none.
    EXPECT_EQ(fs::current_path(), fs::canonical(s.session.Directory() + GetParam().ending));
    // Both messages are looked for in each case: an answer that fails must show its own message
    // and not the other one, and an answer that works must show neither.
    for (const char* message : {Failed, NoAnswer}) {
        // The null test comes first because a std::string must not be built from nullptr.
        bool wanted = GetParam().message && std::string(GetParam().message) == message;
        EXPECT_EQ(s.pc.Showing(1, 24, message) != nullptr, wanted) << message;
    }
    // The 9 characters of the name and 43 blanks fill 52 columns, so no rest of the prompt or of a
    // message remains there.
    EXPECT_EQ(s.pc.Row(24).substr(0, 52), "NOTES.TXT" + std::string(43, ' '));
}

// The case Empty types x first because the first character replaces the offered default; the
// backspace then leaves nothing. Enter alone would accept the default instead.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangeDirectory,
    ::testing::Values(ChdirCase{"Relative", "sub", "/sub", nullptr},
                      ChdirCase{"WithoutRegardToCase", "SUB\\DEEPER", "/sub/deeper", nullptr},
                      ChdirCase{"DriveOnlyChangesNothing", "C:", "", nullptr},
                      ChdirCase{"DriveAndRelativeDirectory", "c:sub", "/sub", nullptr},
                      ChdirCase{"Parent", "sub\\deeper\\..", "/sub", nullptr},
                      ChdirCase{"OtherDrive", "D:", "", Failed},
                      ChdirCase{"OtherDriveWithDirectory", "D:\\sub", "", Failed},
                      ChdirCase{"Missing", "nosuch", "", Failed},
                      ChdirCase{"AFile", "plain", "", Failed},
                      ChdirCase{"EscIsADirectoryName", "<Esc>", "", Failed},
                      ChdirCase{"Empty", "x <BS>", "", NoAnswer}),
    testing::ByName{});

TEST(ChangeDirectoryPrompt, OffersTheCurrentDirectoryCutTo28) {
    LoggedSession s;
    ASSERT_EQ(s.Run("<C-C> <Enter>"), std::nullopt);
    // A name of 40 characters is expected as its first 28; a shorter one stays whole, as substr
    // stops at the end.
    std::string current = CurrentDirectoryName().substr(0, 28);
    EXPECT_TRUE(s.pc.Showing(1, 24, "Enter Drive/Dir: " + current));
    EXPECT_EQ(current.substr(0, 3), "C:\\");
}

TEST(ChangeDirectoryPrompt, AnAbsoluteAnswerFromTheRoot) {
    LoggedSession s;
    fs::path before = fs::current_path();
    ASSERT_EQ(s.Run("<C-C> C:\\TMP <Enter>"), std::nullopt);
    EXPECT_EQ(fs::current_path(), fs::path("/tmp"));
    // The current directory belongs to the whole process, so it is put back for whatever runs
    // next.
    fs::current_path(before);
}

}  // namespace
}  // namespace morvane
