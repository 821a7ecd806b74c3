/*
 * Delivers print data to a file, a device or a shell command through one descriptor, so that Send
 * and Flush need not know which it is. Open prepares the descriptor, Send gathers bytes in
 * pending_ and writes them in blocks, and Close writes the rest and collects the command's exit
 * status. An error at any stage sets failed_, which stays set until the next Open, so a caller may
 * send everything and look at the result of Close.
 */
#include "platform/deviceprinter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/spawnattributes.h"

namespace morvane {

namespace {

constexpr size_t FlushSize = size_t{1} << 16;
constexpr char CommandMark = '|';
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

// write may take fewer bytes than offered: if 60 of 100 go out, the loop goes on with the other
// 40. A signal that interrupts it before any byte is written only causes another try.
bool WriteAll(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        ssize_t written = write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string PrinterDestination(const std::string& setting, const std::string& searchPath) {
    if (!setting.empty()) return setting;
    for (const char* spooler : {"lp", "lpr"})
        if (OnSearchPath(spooler, searchPath)) return std::string(1, CommandMark) + spooler;
    return ParallelPort;
}

DevicePrinter::DevicePrinter(std::string destination) : destination_(std::move(destination)) {}

// A run left open is finished here, which also waits for the command and restores the SIGPIPE
// action.
DevicePrinter::~DevicePrinter() {
    if (running_) Close();
}

// Each Open needs its Close before the next one: a second Open in a row would save the ignoring
// action as the one to restore.
void DevicePrinter::Open() {
    failed_ = false;
    running_ = true;
    pending_.clear();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // With the signal ignored, writing to a command that has ended fails with EPIPE, which
    // WriteAll reports as false.
    sigaction(SIGPIPE, &ignore, &savedPipeAction_);
    if (!destination_.empty() && destination_[0] == CommandMark)
        StartCommand(destination_.substr(1));
    else
        OpenFile(destination_);
}

// A missing file is created; a missing parallel port is not, lest a file
// stand in its place.
void DevicePrinter::OpenFile(const std::string& path) {
    int create = path == ParallelPort ? 0 : O_CREAT;
    fd_ = open(path.c_str(), O_WRONLY | create | O_APPEND | O_CLOEXEC, 0666);
    if (fd_ < 0) failed_ = true;
}

void DevicePrinter::StartCommand(const std::string& command) {
    int ends[2];
    // Close-on-exec keeps the write end out of the command; holding it, the command would not see
    // the end of its own input. The copy made on standard input does not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        failed_ = true;
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    // What the command says (a spooler's request number, its complaints) must
    // not land on the editor's screen; its exit status tells a failure.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order added, so standard output already leads to /dev/null when it
    // is copied here.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The command starts with the default reaction to a closed pipe of its own.
    SpawnAttributes attributes;
    const char* argv[] = {Shell, "-c", command.c_str(), nullptr};
    int result = posix_spawn(&command_, Shell, &actions, attributes.get(), const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The command must hold the only read end, or writes after its exit would fill the pipe and
    // block instead of failing.
    close(ends[0]);
    if (result != 0) {
        // A failed spawn leaves the process id unspecified; -1 keeps Close from waiting for it.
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
    if (!failed_ && !pending_.empty() && !WriteAll(fd_, pending_.data(), pending_.size())) failed_ = true;
    // Emptied after a failure too, so the same bytes are not written twice.
    pending_.clear();
}

bool DevicePrinter::Close() {
    // A repeated Close changes nothing and gives the same result again.
    if (!running_) return !failed_;
    running_ = false;
    if (fd_ >= 0) {
        Flush();
        // The pipe must be closed before the wait below: a command reading to the end of its input
        // would otherwise not finish, and neither would waitpid.
        if (close(fd_) != 0) failed_ = true;
        fd_ = -1;
    }
    if (command_ > 0) {
        int status = 0;
        while (waitpid(command_, &status, 0) < 0 && errno == EINTR) {}
        // A command ended by a signal counts as failed, like one with a nonzero exit status.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed_ = true;
        command_ = -1;
    }
    sigaction(SIGPIPE, &savedPipeAction_, nullptr);
    return !failed_;
}

}  // namespace morvane
