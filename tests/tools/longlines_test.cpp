// Compare and print in unix mode take a long line, held as records behind
// soft ends, as the one line of the file it is.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_log.h"
#include "ui/screen.h"

namespace morvane {
namespace {

const std::string Long = std::string(150, 'a') + std::string(150, 'b');  // records of 120, 120 and 60
const std::string LongFile = "# top\n" + Long + "\nend\n";

// long.txt goes aside and copy.txt, holding the same text, is the active file.
std::unique_ptr<testing::LoggedSession> TwoCopies() {
    auto s = std::make_unique<testing::LoggedSession>(std::vector<std::string>{"long.txt"});
    s->pc.SetEnvironment("MORVANE_FILES", "unix");
    s->session.WriteFile("long.txt", LongFile);
    s->session.WriteFile("copy.txt", LongFile);
    return s;
}

struct CompareCase {
    const char* name;
    const char* keys;  // in copy.txt, before the cursor goes back to the first line
    const char* message;
};

void PrintTo(const CompareCase& c, std::ostream* out) { *out << c.name; }

const CompareCase CompareCases[] = {
    {"Unchanged", "", "Files equal!"},
    // X goes in and out again, and the line's records now divide it at other columns.
    {"DividedOtherwise", "<Down> X <BS>", "Files equal!"},
    // The records are the same, but the line is broken in two.
    {"BrokenAtASoftEnd", "<Down> <Down> <Enter>", "Record not equal"},
    {"DifferentInTheLastRecord", "<Down> <Down> <Down> <Ins> Z", "Record not equal"},
};

class LongLineCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(LongLineCompare, ComparesTheFilesLines) {
    const CompareCase& c = GetParam();
    auto s = TwoCopies();
    ASSERT_EQ(s->Run("<F5> copy.txt <Enter> " + std::string(c.keys) + " <C-PgUp> <Home> <C-F3>"), std::nullopt);
    EXPECT_TRUE(s->pc.Showing(1, MessageLine, c.message));
}

INSTANTIATE_TEST_SUITE_P(Cases, LongLineCompare, ::testing::ValuesIn(CompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string Name = "long.txt";
constexpr size_t NameAndGap = 49;  // the name's field and the blanks before "Page"
const std::string Heading =
    "\f\r\n Listing of file: " + Name + std::string(NameAndGap - Name.size(), ' ') + "Page   1\r\n\r\n\r\n";
const std::string PageEnd = "\f\r\n";

// A long line prints whole on one printed line, however far past the page's
// width it goes, and counts as one line of the page.
TEST(LongLinePrint, TheFilePrintsEachLineWhole) {
    auto s = TwoCopies();
    ASSERT_EQ(s->Run("<C-p> 3 <Enter>"), std::nullopt);
    EXPECT_EQ(s->pc.Printed(), Heading + "# top\r\n" + Long + "\r\nend\r\n" + PageEnd);
}

// A block that starts and ends inside a long line prints that whole line.
TEST(LongLinePrint, ABlockPrintsTheWholeLinesItTouches) {
    auto s = TwoCopies();
    ASSERT_EQ(s->Run("<Down> <Down> <Right> <F9> s <Down> <Right> <F9> e <F9> p <Enter>"), std::nullopt);
    EXPECT_EQ(s->pc.Printed(), Heading + Long + "\r\n" + PageEnd);
}

}  // namespace
}  // namespace morvane
