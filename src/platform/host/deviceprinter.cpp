#include "platform/host/deviceprinter.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/host/endingsignals.h"
#include "platform/host/signalhold.h"
#include "platform/host/spawnattributes.h"

namespace morvane {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t FlushSize = size_t{1} << 16;
constexpr char CommandMark = '|';
constexpr milliseconds EndPollStep{10};  // how often a closing run looks whether its command has ended
const char* const Shell = "/bin/sh";
const std::string ParallelPort = "/dev/lp0";

bool OnSearchPath(const std::string& program, const std::string& searchPath) {
    std::istringstream folders(searchPath);
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string path = (folder.empty() ? std::string(".") : folder) + "/" + program;  // empty: the current folder
        if (access(path.c_str(), X_OK) == 0) return true;
    }
    return false;
}

milliseconds Left(Clock::time_point deadline) {
    return std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
}

// Waits until fd may take bytes again; false when the deadline comes first
// or the editor is to end from outside.
bool AwaitRoom(int fd, Clock::time_point deadline) {
    for (milliseconds left = Left(deadline); left.count() > 0; left = Left(deadline)) {
        pollfd watched{fd, POLLOUT, 0};
        int ready = PollUntilEnding(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;  // room, or an error the next write tells
        if (ready == 0 || errno != EINTR || NotedEnding()) return false;
    }
    return false;
}

enum class WriteOutcome { Written, Failed, Stalled };

// Stalled when fd has taken no byte for patience: the wait is counted from
// the last byte taken, so that a device that claims room and takes nothing
// runs out of patience too.
WriteOutcome WriteAll(int fd, const char* bytes, size_t count, milliseconds patience) {
    Clock::time_point deadline = Clock::now() + patience;
    while (count > 0) {
        ssize_t written = write(fd, bytes, count);
        if (written > 0) {
            bytes += written;
            count -= static_cast<size_t>(written);
            deadline = Clock::now() + patience;
        } else if (written < 0 && errno == EAGAIN) {
            if (!AwaitRoom(fd, deadline)) return WriteOutcome::Stalled;
        } else if (written == 0 || errno != EINTR) {
            return WriteOutcome::Failed;
        }
    }
    return WriteOutcome::Written;
}

}  // namespace

std::string PrinterDestination(const std::string& setting, const std::string& searchPath) {
    if (!setting.empty()) return setting;
    for (const char* spooler : {"lp", "lpr"})
        if (OnSearchPath(spooler, searchPath)) return std::string(1, CommandMark) + spooler;
    return ParallelPort;
}

DevicePrinter::DevicePrinter(std::string destination, milliseconds patience)
    : destination_(std::move(destination)), patience_(patience) {}

DevicePrinter::~DevicePrinter() {
    if (running_) Close();
}

void DevicePrinter::Open() {
    failed_ = false;
    running_ = true;
    pending_.clear();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &savedPipeAction_);
    if (!destination_.empty() && destination_[0] == CommandMark)
        StartCommand(destination_.substr(1));
    else
        OpenFile(destination_);
}

// A missing file is created; a missing parallel port is not, lest a file
// stand in its place. Opening does not wait for a device or a FIFO: one that
// nobody reads fails at once, and a full one makes the writes wait, not the open.
void DevicePrinter::OpenFile(const std::string& path) {
    int create = path == ParallelPort ? 0 : O_CREAT;
    fd_ = open(path.c_str(), O_WRONLY | create | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) failed_ = true;
}

// The command leads a process group of its own, so that one that will not
// end can be ended with everything it started.
void DevicePrinter::StartCommand(const std::string& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        failed_ = true;
        return;
    }
    fcntl(ends[1], F_SETFL, O_NONBLOCK);  // the command's end stays blocking
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    // What the command says (a spooler's request number, its complaints) must
    // not land on the editor's screen; its exit status tells a failure.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The command starts with the default reaction to a closed pipe of its own.
    SpawnAttributes attributes(ProcessGroup::Own);
    const char* argv[] = {Shell, "-c", command.c_str(), nullptr};
    int result = posix_spawn(&command_, Shell, &actions, attributes.get(), const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (result != 0) {
        command_ = -1;
        close(ends[1]);
        failed_ = true;
        return;
    }
    fd_ = ends[1];
}

void DevicePrinter::Send(std::string_view bytes) {
    if (failed_) return;
    pending_.append(bytes);
    if (pending_.size() >= FlushSize) Flush();
}

void DevicePrinter::Flush() {
    if (!failed_ && !pending_.empty()) {
        WriteOutcome outcome = WriteAll(fd_, pending_.data(), pending_.size(), patience_);
        if (outcome != WriteOutcome::Written) failed_ = true;
        if (outcome == WriteOutcome::Stalled || NotedEnding()) EndCommand();
    }
    pending_.clear();
}

// A command still running patience after its input closed will not end by
// itself; nor is it waited for once the editor is to end from outside.
void DevicePrinter::AwaitCommand() {
    Clock::time_point deadline = Clock::now() + patience_;
    int status = 0;
    for (;;) {
        pid_t ended = waitpid(command_, &status, WNOHANG);
        if (ended < 0 && errno == EINTR) continue;
        if (ended != 0) break;
        milliseconds left = Left(deadline);
        if (left.count() <= 0 || NotedEnding()) {
            EndCommand();
            failed_ = true;
            return;
        }
        PollUntilEnding(nullptr, 0, static_cast<int>(std::min(left, EndPollStep).count()));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed_ = true;
    command_ = -1;
}

void DevicePrinter::EndCommand() {
    if (command_ <= 0) return;
    kill(-command_, SIGKILL);
    while (waitpid(command_, nullptr, 0) < 0 && errno == EINTR) {}
    command_ = -1;
}

bool DevicePrinter::Close() {
    if (!running_) return !failed_;
    running_ = false;
    if (fd_ >= 0) {
        Flush();
        if (close(fd_) != 0) failed_ = true;
        fd_ = -1;
    }
    if (command_ > 0) AwaitCommand();
    sigaction(SIGPIPE, &savedPipeAction_, nullptr);
    return !failed_;
}

}  // namespace morvane
