// The real binary on a pseudo-terminal shorter than 25 rows: it asks for 25
// rows and gives the old size back at the end; a terminal that stays at 24
// rows gets the screen without its KeyBar, and on a smaller one F4 and its
// question still leave.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace morvane {
namespace {

const std::string FullSizeRequest = "\x1b[8;25;80t";
const std::string SizeNotice = "MORVANE needs at least 80 x 24 (F4 still leaves)";
const std::string KeyBarLegend = "F1-Help  F5-SecF";
const std::string F4 = "\x1bOS";
constexpr int Patience = 10000;  // milliseconds

std::string SizeRequest(int rows) { return "\x1b[8;" + std::to_string(rows) + ";80t"; }

// The row of the last cursor move before the first time text was sent, 0 without one.
int RowWritten(const std::string& output, const std::string& text) {
    static const std::regex Move("\x1b\\[([0-9]+)(;[0-9]+)?H");
    size_t at = output.find(text);
    if (at == std::string::npos) return 0;
    int row = 0;
    for (auto it = std::sregex_iterator(output.begin(), output.begin() + static_cast<long>(at), Move);
         it != std::sregex_iterator(); ++it)
        row = std::stoi((*it)[1]);
    return row;
}

bool AddressesRow25(const std::string& output) { return output.find("\x1b[25;") != std::string::npos || output.find("\x1b[25H") != std::string::npos; }

// The editor in a folder of its own, on a terminal of 80 columns and the given rows.
class ShortTerminal {
public:
    ShortTerminal(int rows, const std::vector<std::string>& arguments, const std::string& folder) {
        winsize size{};
        size.ws_col = 80;
        size.ws_row = static_cast<unsigned short>(rows);
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ != 0) return;
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        std::vector<char*> argv{const_cast<char*>(MORVANE_BINARY)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(MORVANE_BINARY, argv.data());
        _exit(127);
    }
    ~ShortTerminal() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    bool Started() const { return pid_ > 0 && master_ >= 0; }
    const std::string& Output() const { return output_; }

    // Reads until the output holds text after position from; false after the patience.
    bool Await(const std::string& text, size_t from = 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience);
        while (output_.find(text, from) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    void Type(const std::string& bytes) { [[maybe_unused]] ssize_t written = write(master_, bytes.data(), bytes.size()); }
    // What a terminal that honours the request does.
    void Resize(int rows) {
        winsize size{};
        size.ws_col = 80;
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &size);
    }
    // Reads to the end; the exit status, or -1 when the editor did not end by itself.
    int Finish() {
        while (ReadSome(Patience)) {
        }
        if (!ended_) kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
        return ended_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // False when nothing came in time, or the editor has gone.
    bool ReadSome(int milliseconds) {
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, milliseconds) <= 0) return false;
        char buffer[4096];
        ssize_t count = read(master_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) return true;
        ended_ = count <= 0;  // EIO once the editor has gone
        if (ended_) return false;
        output_.append(buffer, static_cast<size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    bool reaped_ = false;
    bool ended_ = false;
    std::string output_;
};

class ShortTerminalTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(folder.Path() / "NOTES.TXT", std::ios::binary) << "first line\r\nsecond line\r\n"; }
    std::string Folder() const { return folder.Path().string(); }
    std::string Notes() const {
        std::ifstream in(folder.Path() / "NOTES.TXT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    testing::TempDir folder;
};

TEST_F(ShortTerminalTest, TwentyFourRowsShowTheScreenWithoutTheKeyBar) {
    ShortTerminal terminal(24, {"NOTES.TXT"}, Folder());
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.Await(FullSizeRequest));
    ASSERT_TRUE(terminal.Await("second line")) << terminal.Output();
    ASSERT_TRUE(terminal.Await("Tos=")) << "row 24 stays the MessageLine";
    terminal.Type(F4);
    size_t end = terminal.Output().size();
    EXPECT_EQ(terminal.Finish(), 0);
    const std::string& output = terminal.Output();
    EXPECT_EQ(output.find(SizeNotice), std::string::npos);
    EXPECT_EQ(output.find(KeyBarLegend), std::string::npos);
    EXPECT_FALSE(AddressesRow25(output));
    EXPECT_EQ(RowWritten(output, "NOTES.TXT "), 24) << "the file name on row 24";
    EXPECT_NE(output.find(SizeRequest(24), end), std::string::npos) << "the old size given back";
}

// A message the editor puts on row 25 shows on row 24 while it lasts.
TEST_F(ShortTerminalTest, TwentyFourRowsShowTheKeyBarsMessagesOnTheRowAbove) {
    ShortTerminal terminal(24, {"NEW.TXT"}, Folder());
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.Await("New File...")) << terminal.Output();
    terminal.Type(F4);
    EXPECT_EQ(terminal.Finish(), 0);
    EXPECT_EQ(RowWritten(terminal.Output(), "New File..."), 24);
    EXPECT_FALSE(AddressesRow25(terminal.Output()));
}

TEST_F(ShortTerminalTest, AWindowThatTakesTheSizeGetsTheWholeScreen) {
    ShortTerminal terminal(24, {"NOTES.TXT"}, Folder());
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.Await(FullSizeRequest));
    terminal.Resize(25);
    ASSERT_TRUE(terminal.Await(KeyBarLegend)) << terminal.Output();
    size_t end = terminal.Output().size();
    terminal.Type(F4);
    EXPECT_EQ(terminal.Finish(), 0);
    EXPECT_NE(terminal.Output().find(SizeRequest(24), end), std::string::npos) << "the old size given back";
}

TEST_F(ShortTerminalTest, TooSmallStillLeavesWithF4) {
    ShortTerminal terminal(20, {"NOTES.TXT"}, Folder());
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.Await(FullSizeRequest));
    ASSERT_TRUE(terminal.Await(SizeNotice)) << terminal.Output();
    ASSERT_TRUE(terminal.Await("NOTES.TXT"));
    EXPECT_EQ(RowWritten(terminal.Output(), "NOTES.TXT"), 20) << "the MessageLine on the last row";
    terminal.Type(F4);
    EXPECT_EQ(terminal.Finish(), 0);
    EXPECT_EQ(terminal.Output().find("second line"), std::string::npos) << "no text drawn";
    EXPECT_EQ(Notes(), "first line\r\nsecond line\r\n");
}

TEST_F(ShortTerminalTest, TooSmallAsksF4sQuestionOnTheLastRow) {
    ShortTerminal terminal(20, {"NOTES.TXT"}, Folder());
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.Await(SizeNotice)) << terminal.Output();
    terminal.Type("x" + F4);
    ASSERT_TRUE(terminal.Await("\x1b[20;1HSave changes (y/n):")) << "asked on the last row";
    terminal.Type("n");
    EXPECT_EQ(terminal.Finish(), 0);
    EXPECT_EQ(Notes(), "first line\r\nsecond line\r\n") << "N leaves without saving";
}

}  // namespace
}  // namespace morvane
