// Printing to the system's printer from the editor, as MORVANE_PRINTER names
// it: the bytes arrive, and a printer that fails is reported once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/screen_log.h"

namespace morvane {
namespace {

// Prints to real targets named by an environment variable, a path or a shell command after a bar,
// and checks the bytes that arrive or the failure that is reported. Print does the whole run and
// leaves the number of alarms behind; the tests then read that and the logged message. The number
// tells when a failure was found: at a page start it ends the run with one alarm, at the close the
// usual end alarm follows as well.
const std::string Failure = "Error writing to print device ... terminating!";

class PrinterFailureTest : public ::testing::Test {
protected:
    // NOTES.TXT of lines lines, printed to printer with page length 2.
    void Print(const std::string& printer, int lines) {
        std::string text;
        for (int n = 1; n <= lines; ++n) text += "line " + std::to_string(n) + "\r\n";
        s.session.WriteFile("NOTES.TXT", text);
        s.pc.SetEnvironment("MORVANE_PRINTER", printer);
        s.pc.UseDevicePrinter();
        s.Run();
        // Taken after loading, so that only tones from printing count; two tones make one alarm.
        size_t before = s.pc.Tones().size();
        s.Run("<C-p> 2 <Enter>");
        alarms = (s.pc.Tones().size() - before) / 2;
    }
    bool Reported() const { return s.pc.Showing(1, MessageLine, Failure) != nullptr; }
    std::string Path(const std::string& name) const { return s.session.Directory() + "/" + name; }

    testing::LoggedSession s;
    size_t alarms = 0;
};

TEST_F(PrinterFailureTest, FileReceivesThePages) {
    Print(Path("out.prn"), 3);
    std::string printed = s.session.ReadFile("out.prn");
    EXPECT_EQ(printed.substr(0, 3), "\f\r\n");
    EXPECT_NE(printed.find("line 3\r\n\f\r\n"), std::string::npos);
    EXPECT_FALSE(Reported());
    EXPECT_EQ(alarms, 1u) << "the end alarm";
}

TEST_F(PrinterFailureTest, PipeReceivesThePages) {
    // The quotes keep the path one word for the shell. The file is read as soon as Print returns,
    // so the command has to be finished by then.
    Print("|cat > '" + Path("piped") + "'", 3);
    EXPECT_NE(s.session.ReadFile("piped").find(" Listing of file: NOTES.TXT"), std::string::npos);
    EXPECT_FALSE(Reported());
}

TEST_F(PrinterFailureTest, MissingDirectoryEndsTheRunAtOnce) {
    Print(Path("nodir/out.prn"), 3);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(alarms, 1u) << "the failure's alarm, and no end alarm";
    EXPECT_EQ(s.pc.Text(1, MessageLine, 9), "NOTES.TXT");
}

TEST_F(PrinterFailureTest, FifoNobodyReadsEndsTheRunAtOnce) {
    // Opening a fifo for writing normally waits for a reader. With none here, the test would hang
    // if the printer were opened that way.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    Print(Path("fifo"), 3);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(alarms, 1u) << "the failure's alarm, and no end alarm";
}

TEST_F(PrinterFailureTest, CommandFailingAtTheEndIsReportedOnceBeforeTheEnd) {
    // The command's exit status is known only when the pipe is closed, after the single page has
    // been sent.
    Print("|exit 3", 1);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(alarms, 2u) << "the failure once, then the end alarm";
}

// At 2 lines a page, 40000 lines give 20000 page starts at which the broken pipe can be noticed.
TEST_F(PrinterFailureTest, ClosedPipeMidwayIsReportedAtAPageStart) {
    // Enough pages to fill the pipe long after the command has gone.
    Print("|exit 0", 40000);
    EXPECT_TRUE(Reported());
    EXPECT_EQ(alarms, 1u) << "found at the start of a page: the run ends there";
}

}  // namespace
}  // namespace morvane
