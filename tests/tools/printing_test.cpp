// Printing with Ctrl+P and F9 P: the page-length question and the bytes sent,
// byte for byte, as the headless platform records them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/editor.h"
#include "support/screen_log.h"
#include "ui/toolkit.h"

namespace morvane {
namespace {

// Prints from scripted keys and compares the complete recorded output with a string put together
// from the same few parts: a form feed, the heading with its page number, three line ends and the
// page's lines, with one more form feed after the last page. Open must come first in each test, as
// it creates the session, loads the text and notes the tones sounded so far. Alarms then counts
// from that point, which tells refusals and the end of printing apart from loading.
const std::string CrLf = "\r\n";
const std::string FormFeed = "\f\r\n";
// " Listing of file: ", the name in its 28-character field, 21 blanks, "Page ".
const std::string Heading = " Listing of file: NOTES.TXT" + std::string(19 + 21, ' ') + "Page ";

// Serves both as the file's text and as the expected printout, since lines are sent unchanged with
// the same line ends.
std::string Numbered(int lines) {
    std::string text;
    for (int n = 1; n <= lines; ++n) text += "line " + std::to_string(n) + CrLf;
    return text;
}

class PrintingTest : public ::testing::Test {
protected:
    void Open(const std::string& text, const char* lineLength = "120") {
        s_ = std::make_unique<testing::LoggedSession>(std::vector<std::string>{"NOTES.TXT", lineLength});
        s_->session.WriteFile("NOTES.TXT", text);
        // Running without keys loads the file; the tones are counted only after that.
        s_->Run();
        tonesBefore_ = s_->pc.Tones().size();
    }
    void Keys(const std::string& keys) { s_->Run(keys); }
    const std::string& Printed() const { return s_->pc.Printed(); }
    testing::ScreenLogPlatform& Pc() { return s_->pc; }
    // Alarms sounded since the file was loaded: two tones each.
    size_t Alarms() const { return (s_->pc.Tones().size() - tonesBefore_) / 2; }

private:
    // Null until Open, so no keys may be sent and no printout read before it.
    std::unique_ptr<testing::LoggedSession> s_;
    size_t tonesBefore_ = 0;
};

TEST_F(PrintingTest, FiftyFiveLinesMakeOnePage) {
    Open(Numbered(55));
    Keys("<C-p> <Enter>");
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + CrLf + CrLf + CrLf + Numbered(55) + FormFeed);
    // The 18 characters of the label, 28 for the name, 21 blanks and 5 for the page word make 72;
    // the three-character number brings the heading to 75.
    EXPECT_EQ(Heading.size() + 3, 75u);
    // 55 lines fill the page exactly, and no second heading may follow for an empty page.
    EXPECT_EQ(Pc().PrintRuns(), 1);
}

TEST_F(PrintingTest, FiftySixLinesMakeTwoPages) {
    Open(Numbered(56));
    Keys("<C-p> <Enter>");
    std::string lines = Numbered(56);
    std::string first55 = lines.substr(0, lines.find("line 56"));
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + CrLf + CrLf + CrLf + first55 + FormFeed + Heading + "  2" +
                             CrLf + CrLf + CrLf + "line 56" + CrLf + FormFeed);
}

TEST_F(PrintingTest, PageLengthZeroPrintsNothingButSoundsTheEnd) {
    Open(Numbered(3));
    Keys("<C-p> 0 <Enter>");
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(Pc().PrintRuns(), 0) << "the printer is not even opened";
    EXPECT_EQ(Alarms(), 1u);
}

TEST_F(PrintingTest, EnterTakesTheConfiguredPageLength) {
    Open(Numbered(5));
    // Changed after the file is loaded, so the prompt has to offer the setting as it is now. Five
    // lines at two a page give pages of 2, 2 and 1.
    Cfg().LinesPerPage = 2;
    Keys("<C-p> <Enter>");
    EXPECT_TRUE(Pc().Showing(1, MessageLine, "Lines per page (CR=2):"));
    std::string page = CrLf + CrLf + CrLf;
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + page + "line 1\r\nline 2\r\n" + FormFeed + Heading + "  2" +
                             page + "line 3\r\nline 4\r\n" + FormFeed + Heading + "  3" + page + "line 5\r\n" +
                             FormFeed);
}

TEST_F(PrintingTest, PageTwelveHeaderEndsInBlankAndTwelve) {
    Open(Numbered(12));
    Keys("<C-p> 1 <Enter>");
    const std::string last = FormFeed + Heading + " 12" + CrLf + CrLf + CrLf + "line 12" + CrLf + FormFeed;
    // Without this check the unsigned subtraction below would wrap round for a printout that is
    // too short.
    ASSERT_GE(Printed().size(), last.size());
    EXPECT_EQ(Printed().substr(Printed().size() - last.size()), last);
}

TEST_F(PrintingTest, LongLinesAreSentWhole) {
    std::string longLine(200, 'w');
    // The session's line length of 240 leaves room for the 200 characters as one line, which is
    // then printed without a break.
    Open(longLine + CrLf + "short" + CrLf, "240");
    Keys("<C-p> <Enter>");
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + CrLf + CrLf + CrLf + longLine + CrLf + "short" + CrLf + FormFeed);
}

TEST_F(PrintingTest, BadCountsAreRefusedUntilAGoodOne) {
    Open(Numbered(1));
    // The prompt stays open after each refusal. The limit lies between the last two answers: 32768
    // is refused, 32767 is accepted and puts the single line on one page.
    Keys("<C-p> abc <Enter> -1 <Enter> 32768 <Enter> 32767 <Enter>");
    EXPECT_TRUE(Pc().Showing(1, MessageLine, "Invalid count - retry or 0 to exit."));
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + CrLf + CrLf + CrLf + "line 1" + CrLf + FormFeed);
    EXPECT_EQ(Alarms(), 3u + 1u) << "three refusals and the end";
    EXPECT_EQ(Pc().Text(1, MessageLine, 12), "NOTES.TXT   ") << "the file name is back";
}

TEST_F(PrintingTest, BlockPrintsItsLinesWhole) {
    Open("first\r\nsecond line\r\nthird line\r\nfourth\r\n");
    // The block begins and ends in the middle of its lines, yet both are printed from their first
    // character to their last.
    Keys("<Down> <Right> <Right> <F9> s <Down> <Right> <F9> e <F9> p <Enter>");
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + CrLf + CrLf + CrLf + "second line\r\nthird line\r\n" + FormFeed);
}

TEST_F(PrintingTest, OneLineBlockPrintsOnePage) {
    Open("first\r\nsecond\r\n");
    // Both marks lie in the same line, which is printed once; the capital P works like the small
    // one.
    Keys("<Down> <F9> s <Right> <Right> <F9> e <F9> P <Enter>");
    EXPECT_EQ(Printed(), FormFeed + Heading + "  1" + CrLf + CrLf + CrLf + "second" + CrLf + FormFeed);
}

TEST_F(PrintingTest, BlockPrintNeedsAMarkedBlock) {
    Open("first\r\nsecond\r\n");
    // The first attempt has no mark at all and the second only a start. Neither may reach the
    // page-length question.
    Keys("<F9> p <F9> s <F9> p");
    EXPECT_EQ(Pc().PrintRuns(), 0);
    EXPECT_FALSE(Pc().Showing(1, MessageLine, "Lines per page"));
}

}  // namespace
}  // namespace morvane
