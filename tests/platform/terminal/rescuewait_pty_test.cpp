// Real ending signals at the waits that once kept them waiting: a key or a
// pause inside a save's hold, a terminal that takes no output, a print
// command that never ends, a program that changed the terminal's modes. The
// terminal platform runs in a child on a pseudo-terminal; each time the child
// must rescue and end within a bound that only a wait that never ends breaks.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/signalhold.h"
#include "platform/terminal/ptyterminal.h"
#include "platform/terminal/terminal.h"

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto EndBound = std::chrono::seconds(1);  // from the signal to the end
constexpr auto Quiet = milliseconds(300);           // no frame for this long: the terminal write blocks
constexpr auto Patience = std::chrono::seconds(10); // for the child to reach its wait
constexpr char Reached = 'R', Rescued = 'r', Frame = 'f';

// What the child does once its platform stands; it tells the test Reached at the wait.
using ChildBody = std::function<void(Platform&, int report)>;

void Report(int fd, char mark) { [[maybe_unused]] ssize_t written = write(fd, &mark, 1); }

class EndingChild {
public:
    explicit EndingChild(const ChildBody& body) {
        int report[2];
        if (pipe(report) != 0) return;
        pid_ = testing::ForkOnScreenSizedPty(master_);
        if (pid_ == 0) {
            close(report[0]);
            setenv("TERM", "xterm", 1);
            static Platform* pc;
            pc = MakeTerminalPlatform({}).release();
            int fd = report[1];
            pc->SetRescue([fd] { Report(fd, Rescued); });
            body(*pc, fd);
            std::_Exit(0);
        }
        close(report[1]);
        report_ = report[0];
        fcntl(report_, F_SETFL, O_NONBLOCK);
    }
    ~EndingChild() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        if (report_ >= 0) close(report_);
    }
    EndingChild(const EndingChild&) = delete;
    EndingChild& operator=(const EndingChild&) = delete;

    pid_t Pid() const { return pid_; }
    std::string SlaveName() const { return ptsname(master_); }
    // Polls until done holds or the time is up, draining the terminal only when asked to.
    bool Pump(bool readTerminal, Clock::duration limit, const std::function<bool()>& done) {
        Clock::time_point deadline = Clock::now() + limit;
        for (;;) {
            ReadReports();
            if (done()) return true;
            if (Clock::now() >= deadline) return false;
            pollfd fds[2] = {{report_, POLLIN, 0}, {master_, POLLIN, 0}};
            poll(fds, readTerminal ? 2 : 1, 10);
            if (readTerminal && (fds[1].revents & POLLIN)) {
                char bytes[4096];
                [[maybe_unused]] ssize_t count = read(master_, bytes, sizeof bytes);
            }
        }
    }
    bool AwaitReached(bool readTerminal = true) {
        return Pump(readTerminal, Patience, [&] { return reports_.find(Reached) != std::string::npos; });
    }
    // Sends the signal; the child's exit status once it has ended within EndBound.
    std::optional<int> EndWith(int signal, bool readTerminal = true) {
        kill(pid_, signal);
        Pump(readTerminal, EndBound, [&] {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return status_.has_value();
        });
        return status_;
    }
    bool RescueRan() const { return reports_.find(Rescued) != std::string::npos; }
    size_t Frames() const { return std::count(reports_.begin(), reports_.end(), Frame); }

private:
    void ReadReports() {
        char bytes[256];
        for (ssize_t count; (count = read(report_, bytes, sizeof bytes)) > 0;) reports_.append(bytes, static_cast<size_t>(count));
    }
    pid_t pid_ = -1;
    int master_ = -1;
    int report_ = -1;
    std::string reports_;        // every mark the child sent
    std::optional<int> status_;  // once reaped
};

// The processes whose parent is pid.
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    if (!proc) return children;
    while (dirent* entry = readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string self, name, state;
        pid_t parent = 0;
        if (stat >> self >> name >> state >> parent && parent == pid) children.push_back(std::stoi(self));
    }
    closedir(proc);
    return children;
}

// Processes of the group that have not ended; one ended is at most a
// zombie, left to whoever took it over.
int LiveMembers(pid_t group) {
    int live = 0;
    DIR* proc = opendir("/proc");
    if (!proc) return live;
    while (dirent* entry = readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string self, name, state;
        pid_t parent = 0, memberOf = 0;
        if (stat >> self >> name >> state >> parent >> memberOf && memberOf == group && state != "Z") ++live;
    }
    closedir(proc);
    return live;
}

struct HeldWait {
    const char* name;
    ChildBody body;
};

void PrintTo(const HeldWait& c, std::ostream* out) { *out << c.name; }

class EndInsideASave : public ::testing::TestWithParam<HeldWait> {};

// As at the "Disk Error" box and the restore question, which wait inside the save's hold.
TEST_P(EndInsideASave, RescuesAndEnds) {
    EndingChild child(GetParam().body);
    ASSERT_TRUE(child.AwaitReached());
    EXPECT_EQ(child.EndWith(SIGTERM), 128 + SIGTERM);
    EXPECT_TRUE(child.RescueRan());
}

INSTANTIATE_TEST_SUITE_P(Waits, EndInsideASave,
                         ::testing::Values(HeldWait{"Key",
                                                    [](Platform& pc, int report) {
                                                        EndingSignalsHeld held;
                                                        Report(report, Reached);
                                                        pc.ReadKey();
                                                    }},
                                           HeldWait{"Pause",
                                                    [](Platform& pc, int report) {
                                                        EndingSignalsHeld held;
                                                        Report(report, Reached);
                                                        pc.Delay(60000);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames go out at the waits, as in the editor; each changes every cell, so
// that each is sent whole.
TEST(EndWhileTheTerminalTakesNothing, RescuesAndEnds) {
    EndingChild child([](Platform& pc, int report) {
        Report(report, Reached);
        for (uint8_t n = 0;; ++n) {
            pc.Cells().fill(Cell{static_cast<uint8_t>('A' + n % 26), 0x07});
            pc.Delay(1);
            Report(report, Frame);
        }
    });
    ASSERT_TRUE(child.AwaitReached(false));
    size_t frames = 0;
    Clock::time_point last = Clock::now();
    // Blocked once no frame has gone out for a while.
    ASSERT_TRUE(child.Pump(false, Patience, [&] {
        if (child.Frames() != frames) {
            frames = child.Frames();
            last = Clock::now();
        }
        return Clock::now() - last > Quiet;
    }));
    EXPECT_EQ(child.EndWith(SIGTERM, false), 128 + SIGTERM);
    EXPECT_TRUE(child.RescueRan());
}

// The command leads its own process group, which goes with the editor.
TEST(EndWhilePrintingToACommand, RescuesAndEndsTheCommand) {
    EndingChild child([](Platform& pc, int report) {
        setenv("MORVANE_PRINTER", "|sleep 1000", 1);
        Printer& printer = pc.PrinterPort();
        printer.Open();
        printer.Send("a line\r\n");
        Report(report, Reached);
        printer.Close();
        pc.Delay(60000);
    });
    ASSERT_TRUE(child.AwaitReached());
    std::vector<pid_t> command;
    ASSERT_TRUE(child.Pump(true, Patience, [&] { return !(command = ChildrenOf(child.Pid())).empty(); }));
    EXPECT_EQ(child.EndWith(SIGTERM), 128 + SIGTERM);
    EXPECT_TRUE(child.RescueRan());
    pid_t group = command.front();
    EXPECT_TRUE(child.Pump(true, EndBound, [&] { return LiveMembers(group) == 0; }))
        << "the print command's group lives on";
    kill(-group, SIGKILL);
}

// An interactive shell, say, leaves the terminal in modes of its own.
TEST(EndWhileAProgramRuns, PutsTheModesOfTheStartBack) {
    EndingChild child([](Platform& pc, int report) {
        std::string script = "stty -icanon -echo -icrnl; printf " + std::string(1, Reached) + " >&" +
                             std::to_string(report) + "; exec sleep 1000";
        pc.RunProgram(ProgramCall{"/bin/sh", {"-c", script}}, "banner");
        pc.Delay(60000);
    });
    ASSERT_TRUE(child.AwaitReached());
    std::vector<pid_t> program = ChildrenOf(child.Pid());
    EXPECT_EQ(child.EndWith(SIGHUP), 128 + SIGHUP);
    for (pid_t pid : program) kill(pid, SIGKILL);
    int slave = open(child.SlaveName().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios modes{};
    ASSERT_EQ(tcgetattr(slave, &modes), 0);
    close(slave);
    EXPECT_TRUE(modes.c_lflag & ICANON);
    EXPECT_TRUE(modes.c_lflag & ECHO);
    EXPECT_TRUE(modes.c_iflag & ICRNL);
}

}  // namespace
}  // namespace morvane
