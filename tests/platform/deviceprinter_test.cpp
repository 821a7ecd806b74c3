// The system's printer: where MORVANE_PRINTER and the search path send the
// bytes, appending to a file, piping into a command, and the failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/deviceprinter.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using testing::TempDir;

// One row of the table: the setting and the programs on the search path go in, the destination
// comes out. A leading '|' in it marks a command, as against a path to write to.
struct DestinationCase {
    const char* name;
    const char* setting;
    std::vector<const char*> programs;  // put in a folder of the search path
    const char* expected;
};

const DestinationCase Destinations[] = {
    {"SettingWins", "/tmp/printed.txt", {"lp", "lpr"}, "/tmp/printed.txt"},
    {"SettingMayBeACommand", "|cat >> out", {"lp"}, "|cat >> out"},
    {"LpFirst", "", {"lp", "lpr"}, "|lp"},
    {"LprWithoutLp", "", {"lpr"}, "|lpr"},
    {"NeitherIsTheParallelPort", "", {}, "/dev/lp0"},
};

class PrinterDestinationTest : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(PrinterDestinationTest, Chosen) {
    const DestinationCase& c = GetParam();
    TempDir dir;
    // The relative names land in the temporary directory because constructing dir makes it the
    // current one, so dir has to come first.
    std::filesystem::create_directory("bin");
    std::filesystem::create_directory("empty");
    for (const char* program : c.programs) {
        std::string path = std::string("bin/") + program;
        TempDir::Put(path, "#!/bin/sh\n");
        // The search wants an executable file; without these mode bits the LpFirst row would fall
        // through to /dev/lp0.
        chmod(path.c_str(), 0755);
    }
    // The empty folder comes first, so the search has to go on past a folder without a match.
    std::string searchPath = (dir.Path() / "empty").string() + ":" + (dir.Path() / "bin").string();
    EXPECT_EQ(PrinterDestination(c.setting, searchPath), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PrinterDestinationTest, ::testing::ValuesIn(Destinations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DevicePrinter, NotExecutableIsNotOnThePath) {
    TempDir dir;
    TempDir::Put("lp", "");
    EXPECT_EQ(PrinterDestination("", dir.Path().string()), "/dev/lp0");
}

// One run: open, send, close; the answer of Close.
bool PrintRun(DevicePrinter& printer, const std::string& bytes) {
    printer.Open();
    printer.Send(bytes);
    return printer.Close();
}

TEST(DevicePrinter, AppendsToAFileAndCreatesIt) {
    TempDir dir;
    DevicePrinter printer((dir.Path() / "out.prn").string());
    EXPECT_TRUE(PrintRun(printer, "first run\r\n"));
    EXPECT_TRUE(PrintRun(printer, "second\f"));
    EXPECT_EQ(TempDir::Get("out.prn"), "first run\r\nsecond\f");
}

TEST(DevicePrinter, MissingDirectoryFailsAtOpen) {
    TempDir dir;
    DevicePrinter printer((dir.Path() / "no" / "out.prn").string());
    printer.Open();
    EXPECT_TRUE(printer.Failed());
    EXPECT_FALSE(printer.Close());
}

TEST(DevicePrinter, MissingParallelPortIsNotCreated) {
    const char* port = "/dev/lp0";
    if (std::filesystem::exists(port)) GTEST_SKIP() << "this machine has a parallel port";
    DevicePrinter printer(port);
    EXPECT_FALSE(PrintRun(printer, "x"));
    EXPECT_FALSE(std::filesystem::exists(port));
}

TEST(DevicePrinter, CommandReadsTheBytesAndCloseWaitsForIt) {
    TempDir dir;
    DevicePrinter printer("|cat > '" + (dir.Path() / "piped").string() + "'");
    // A Linux pipe holds 65536 bytes by default, so Send has to carry on while cat drains it.
    // Reading the file right after the run works only if Close has waited for cat to finish.
    std::string bytes(300000, 'p');  // more than one write's worth
    EXPECT_TRUE(PrintRun(printer, bytes));
    EXPECT_EQ(TempDir::Get("piped"), bytes);
}

TEST(DevicePrinter, CommandEndingWithAnErrorFails) {
    DevicePrinter printer("|exit 3");
    EXPECT_FALSE(PrintRun(printer, "x"));
}

TEST(DevicePrinter, ClosedPipeFailsWithoutEndingTheProgram) {
    DevicePrinter printer("|exit 0");
    printer.Open();
    // The first writes may still succeed, as the pipe takes bytes until the shell has exited. The
    // loop therefore repeats until the failure shows, and 200 rounds of 65536 bytes, about 13 MB,
    // keep it from running forever. An unhandled SIGPIPE would end the test program here.
    for (int i = 0; i < 200 && !printer.Failed(); ++i) printer.Send(std::string(65536, 'z'));
    EXPECT_TRUE(printer.Failed()) << "writes into a pipe nobody reads";
    EXPECT_FALSE(printer.Close());
}

TEST(DevicePrinter, MissingCommandFails) {
    // The shell itself starts, so the failure comes from its exit status, 127 for an unknown
    // command; the redirection keeps its message out of the test output.
    DevicePrinter printer("|no-such-command-here 2>/dev/null");
    EXPECT_FALSE(PrintRun(printer, "x"));
}

TEST(DevicePrinter, EachRunStartsAfresh) {
    TempDir dir;
    DevicePrinter failing("|exit 3");
    EXPECT_FALSE(PrintRun(failing, "x"));
    DevicePrinter printer((dir.Path() / "out").string());
    EXPECT_TRUE(PrintRun(printer, "a"));
    EXPECT_FALSE(printer.Failed());
}

}  // namespace
}  // namespace morvane
