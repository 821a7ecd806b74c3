#include "platform/host/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/host/endingsignals.h"
#include "platform/host/spawnattributes.h"

extern char** environ;

namespace morvane {

namespace {

struct StartCode {
    int hostError;
    int code;
};

// A program that stops again this soon after being continued is killed.
constexpr std::chrono::seconds StopPatience{1};

const StartCode StartCodes[] = {
    {ENOENT, 2}, {ENOTDIR, 3}, {EACCES, 5}, {EPERM, 5}, {ENOMEM, 8}, {E2BIG, 8}, {ENOEXEC, 11},
};

// While the program runs, Ctrl+C and Ctrl+\ are for it alone, and Ctrl+Z
// stops the editor with it, leaving the terminal as the program has it.
class SignalsForProgram {
public:
    SignalsForProgram() {
        Set(SIGINT, SIG_IGN, interrupt_);
        Set(SIGQUIT, SIG_IGN, quit_);
        Set(SIGTSTP, SIG_DFL, stop_);
    }
    ~SignalsForProgram() {
        sigaction(SIGINT, &interrupt_, nullptr);
        sigaction(SIGQUIT, &quit_, nullptr);
        sigaction(SIGTSTP, &stop_, nullptr);
    }
    SignalsForProgram(const SignalsForProgram&) = delete;
    SignalsForProgram& operator=(const SignalsForProgram&) = delete;

private:
    static void Set(int signal, void (*handler)(int), struct sigaction& previous) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &previous);
    }
    struct sigaction interrupt_ {}, quit_ {}, stop_ {};
};

// A program may leave the terminal to a process group of its own that lives
// on (a job of a shell killed outright): the editor would then read nothing
// but errors. Setting the foreground from the background would stop us with
// SIGTTOU, so it is ignored meanwhile.
void TakeForegroundBack() {
    int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return;
    pid_t foreground = tcgetpgrp(tty);
    if (foreground > 0 && foreground != getpgrp()) {
        struct sigaction ignore {}, previous {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGTTOU, &ignore, &previous);
        tcsetpgrp(tty, getpgrp());
        sigaction(SIGTTOU, &previous, nullptr);
    }
    close(tty);
}

// A program that stops itself, or is stopped, with no job control above the
// editor to continue it would keep the editor waiting for ever: it is
// continued, and killed when it stops again at once, as one that will not run.
void AwaitEnd(pid_t child) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> continued;
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WUNTRACED) < 0) {
            // An ending signal stops the wait: the editor is to end, the program may go on.
            if (errno == EINTR && !NotedEnding()) continue;
            return;
        }
        if (!WIFSTOPPED(status)) return;
        // Reported only while it is stopped still: one stopped and continued with the editor is not.
        bool again = continued && Clock::now() - *continued < StopPatience;
        kill(child, again ? SIGKILL : SIGCONT);
        continued = Clock::now();
    }
}

}  // namespace

int SpawnAndWait(const ProgramCall& call) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(call.program.c_str()));
    for (const std::string& argument : call.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    SpawnAttributes attributes;
    SignalsForProgram signals;
    pid_t child = 0;
    // posix_spawn reports a failed exec itself: it never passes for a run.
    auto spawn = call.lookup == ProgramLookup::SearchPath ? posix_spawnp : posix_spawn;
    int error = spawn(&child, call.program.c_str(), nullptr, attributes.get(), argv.data(), environ);
    if (error != 0) return error;
    AwaitEnd(child);
    TakeForegroundBack();
    return 0;
}

int StartFailureCode(int hostError) {
    for (const StartCode& entry : StartCodes)
        if (entry.hostError == hostError) return entry.code;
    return 0;
}

}  // namespace morvane
