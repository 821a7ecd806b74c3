// The system's printer: where MORVANE_PRINTER and the search path send the
// bytes, appending to a file, piping into a command, and the failures, among
// them printers that take nothing and commands that do not end.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

#include "platform/host/deviceprinter.h"
#include "support/temp_dir.h"

namespace morvane {
namespace {

using testing::TempDir;

struct DestinationCase {
    const char* name;
    const char* setting;
    std::vector<const char*> programs;  // put in a folder of the search path
    // A leading bar marks a shell command that reads the bytes as its input; without it the text
    // is a path to open.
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
    std::filesystem::create_directory("bin");
    std::filesystem::create_directory("empty");
    for (const char* program : c.programs) {
        std::string path = std::string("bin/") + program;
        TempDir::Put(path, "#!/bin/sh\n");
        // Without the execute permission the search would pass the program over, as
        // NotExecutableIsNotOnThePath shows.
        chmod(path.c_str(), 0755);
    }
    // The folder without programs comes first, so the search has to go on to the second entry to
    // find anything.
    std::string searchPath = (dir.Path() / "empty").string() + ":" + (dir.Path() / "bin").string();
    EXPECT_EQ(PrinterDestination(c.setting, searchPath), c.expected);
}

// The row's name becomes part of the test's name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, PrinterDestinationTest, ::testing::ValuesIn(Destinations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DevicePrinter, NotExecutableIsNotOnThePath) {
    TempDir dir;
    TempDir::Put("lp", "");
    EXPECT_EQ(PrinterDestination("", dir.Path().string()), "/dev/lp0");
}

// One run: open, send, close; the answer of Close.
bool PrintRun(DevicePrinter& printer, const std::string& bytes) {
    // Neither Open nor Send is checked here: a failure in either must be remembered and come out
    // as false from Close, and Send must cope with an Open that failed.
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

// An ordinary output file is created when missing, but a port must not be: with enough rights that
// would leave a plain file in /dev that swallows the print.
TEST(DevicePrinter, MissingParallelPortIsNotCreated) {
    const char* port = "/dev/lp0";
    if (std::filesystem::exists(port)) GTEST_SKIP() << "this machine has a parallel port";
    DevicePrinter printer(port);
    EXPECT_FALSE(PrintRun(printer, "x"));
    EXPECT_FALSE(std::filesystem::exists(port));
}

TEST(DevicePrinter, CommandReadsTheBytesAndCloseWaitsForIt) {
    TempDir dir;
    // The quotes keep the shell from splitting the path should it contain spaces.
    DevicePrinter printer("|cat > '" + (dir.Path() / "piped").string() + "'");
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
    // The shell may not have ended yet when the first bytes go out, and the pipe can hold some of
    // them, so sending is repeated until a write fails, up to 200 times 64 KiB. The command exits
    // with 0, so only the writes can cause this failure. Left at its default, SIGPIPE would end
    // the test program.
    for (int i = 0; i < 200 && !printer.Failed(); ++i) printer.Send(std::string(65536, 'z'));
    EXPECT_TRUE(printer.Failed()) << "writes into a pipe nobody reads";
    EXPECT_FALSE(printer.Close());
}

TEST(DevicePrinter, MissingCommandFails) {
    // The shell itself starts; the missing program only shows in its exit status, 127.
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

// Short, so that no test waits for the editor's own patience.
constexpr std::chrono::milliseconds TestPatience{200};

TEST(DevicePrinter, FifoNobodyReadsFailsAtOpen) {
    TempDir dir;
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    // Opening a FIFO for writing normally blocks until a reader comes, so the patience has to
    // cover Open too.
    DevicePrinter printer((dir.Path() / "fifo").string(), TestPatience);
    printer.Open();
    EXPECT_TRUE(printer.Failed());
    EXPECT_FALSE(printer.Close());
}

TEST(DevicePrinter, FifoWhoseReaderTakesNothingFailsOnceItIsFull) {
    TempDir dir;
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    // Opened without blocking, since a reader would otherwise wait here for a writer. It stays
    // open but never reads, so Open succeeds and the 1 MiB sent below overfills the FIFO.
    int reader = open("fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DevicePrinter printer((dir.Path() / "fifo").string(), TestPatience);
    EXPECT_FALSE(PrintRun(printer, std::string(1 << 20, 'f')));
    close(reader);
}

TEST(DevicePrinter, FifoWithAReaderReceivesTheBytes) {
    TempDir dir;
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    int reader = open("fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DevicePrinter printer((dir.Path() / "fifo").string(), TestPatience);
    EXPECT_TRUE(PrintRun(printer, "to the fifo"));
    char got[32] = {};
    // The bytes outlive Close because this reader still holds the FIFO open. The text is 11 bytes
    // long, and the zeroed buffer ends it for the comparison below.
    EXPECT_EQ(read(reader, got, sizeof got), 11);
    EXPECT_STREQ(got, "to the fifo");
    close(reader);
}

struct StuckCommandCase {
    const char* name;
    const char* command;  // writes its group's number to "group" first
    // Decides where the run gets stuck: 1 MiB that nobody reads stalls the sending, while 10 bytes
    // fit in the pipe and leave only the wait for the command's end.
    size_t bytes;
    friend std::ostream& operator<<(std::ostream& out, const StuckCommandCase& c) { return out << c.name; }
};

class StuckCommand : public ::testing::TestWithParam<StuckCommandCase> {};

// Processes of the group that have not ended (a zombie has ended: it only
// waits for whoever adopted it to take its status).
int LiveMembers(pid_t group) {
    int live = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = TempDir::Get((entry.path() / "stat").string());
        // The program's name stands in parentheses and may itself contain spaces or parentheses,
        // so the fields are read after the last one: from "42 (a) b) S 1 40" come state S, parent
        // 1 and group 40.
        size_t end = stat.rfind(')');
        if (end == std::string::npos) continue;
        char state = 0;
        int parent = 0, processGroup = 0;
        if (std::sscanf(stat.c_str() + end + 1, " %c %d %d", &state, &parent, &processGroup) != 3) continue;
        if (processGroup == group && state != 'Z') ++live;
    }
    return live;
}

// A killed process takes a moment to end; one not killed stays.
bool GroupEnds(pid_t group) {
    // Gives up after 500 waits of 10 ms, about five seconds.
    for (int tries = 0; tries < 500; ++tries) {
        if (LiveMembers(group) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The run fails, and the command ends with all it started: its group is gone.
TEST_P(StuckCommand, IsEndedAndFails) {
    TempDir dir;
    DevicePrinter printer(GetParam().command, TestPatience);
    EXPECT_FALSE(PrintRun(printer, std::string(GetParam().bytes, 'q')));
    // The shell writes its own process number, which is the group's number only if the printer
    // starts it as the leader of a new group.
    pid_t group = std::atoi(TempDir::Get("group").c_str());
    // Must stop the test before the kill below: a missing number reads as 0, and kill with 0
    // signals the test's own process group.
    ASSERT_GT(group, 0) << "the command did not start";
    EXPECT_TRUE(GroupEnds(group));
    // Clears away what is left if the check above failed; the negative number addresses the whole
    // group.
    kill(-group, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StuckCommand,
    ::testing::Values(StuckCommandCase{"NeverReadsMoreThanThePipeHolds", "|echo $$ > group; sleep 1000", 1 << 20},
                      StuckCommandCase{"NeverEndsAfterItsInputCloses", "|echo $$ > group; sleep 1000", 10},
                      StuckCommandCase{"ReadsAllButLingers", "|echo $$ > group; cat > /dev/null; sleep 1000", 1 << 20},
                      StuckCommandCase{"WaitsOnTheTerminal", "|echo $$ > group; read line < /dev/tty; sleep 1000", 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor ignores SIGXFSZ after its first save; a print command must not.
TEST(DevicePrinter, CommandGetsTheFileSizeSignalAtItsDefault) {
    TempDir dir;
    struct sigaction ignore {}, before {};
    // An ignored signal stays ignored across fork and exec, so the command would inherit this
    // unless the printer resets it. At the default, head is ended by the signal and the shell
    // records 128 + 25 = 153; ignored, head would get EFBIG and exit with its own error status.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    DevicePrinter printer("|ulimit -f 1; head -c 4096 /dev/zero > big; echo $? > status", TestPatience);
    PrintRun(printer, "x");
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(TempDir::Get("status"), std::to_string(128 + SIGXFSZ) + "\n");
}

}  // namespace
}  // namespace morvane
