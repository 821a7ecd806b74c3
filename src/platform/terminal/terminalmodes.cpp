#include "platform/terminal/terminalmodes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/host/endingsignals.h"
#include "platform/host/signalhold.h"

namespace morvane {
namespace {

// Alternate screen, bracketed paste, no autowrap (the last cell of a row must
// not scroll the screen).
const char* const EnterSequence = "\x1b[?1049h\x1b[?2004h\x1b[?7l";
// xterm's metaSendsEscape, saved first and restored at the end as the user had it.
const char* const AltEscapeOn = "\x1b[?1036s\x1b[?1036h";
const char* const AltEscapeOff = "\x1b[?1036r";
// What a program may leave set: a soft reset (DECSTR), and by name what not
// every terminal's soft reset covers: insert mode and mouse reporting before
// the editor's screen is entered; origin mode and the scroll region, which
// move the cursor, on that screen, so that the normal screen keeps its place.
const char* const ProgramModesReset = "\x1b[!p\x1b[4l\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l\x1b[?1015l";
const char* const ProgramRegionReset = "\x1b[?6l\x1b[r";

constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int DuePatience = 100;  // milliseconds a terminal may take no output once the editor is to end

// Everything a signal handler needs, prepared beforehand: the handlers may
// only make async-signal-safe calls.
struct TtyState {
    int fd = -1;
    int wake[2] = {-1, -1};
    termios saved{};
    char restore[256] = {};
    volatile sig_atomic_t restoreLength = 0;
    volatile sig_atomic_t taken = 0;
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t continued = 0;
    struct sigaction previous[NSIG] = {};
    bool installed[NSIG] = {};
};
TtyState tty;

// The terminal's controls, and the cursor style to leave it with.
struct Controls {
    TerminalCapabilities caps;
    std::string enter;
    std::string cursorRestore;
    std::string sizeRestore;
};
Controls controls;

// Whether the terminal has room for output again. It may take its time until
// the editor is to end from outside; from then on a terminal that takes
// nothing for DuePatience has the rest dropped, so that nothing waits on it.
bool AwaitRoom(int fd) {
    pollfd watched{fd, POLLOUT, 0};
    for (;;) {
        if (NotedEnding()) return poll(&watched, 1, DuePatience) > 0;
        int ready = PollUntilEnding(&watched, 1, -1);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// The bytes the terminal took: all of them, unless it failed or was dropped.
size_t WriteAll(int fd, const char* data, size_t length) {
    size_t taken = 0;
    while (taken < length) {
        ssize_t written = write(fd, data + taken, length - taken);
        if (written > 0) {
            taken += static_cast<size_t>(written);
        } else if (written < 0 && errno == EAGAIN) {
            if (!AwaitRoom(fd)) break;
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    return taken;
}

// The modes found at start go back whoever changed them since, a program the
// editor runs included; from a background process group without being stopped
// for it. At once, not once the output has drained: a terminal that reads
// nothing would keep the editor from ending.
void RestoreTerminal() {
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &previous);
    bool taken = tty.taken != 0;
    tty.taken = 0;
    if (taken) WriteAll(tty.fd, tty.restore, static_cast<size_t>(tty.restoreLength));
    tcsetattr(tty.fd, TCSANOW, &tty.saved);
    sigaction(SIGTTOU, &previous, nullptr);
}

void Wake() {
    int savedErrno = errno;
    [[maybe_unused]] ssize_t ignored = write(tty.wake[1], "w", 1);
    errno = savedErrno;
}

void OnResize(int) {
    tty.resized = 1;
    Wake();
}

// The main flow keeps the unsaved text and ends: nothing more is safe here.
void OnEnding(int signal) {
    NoteEnding(signal);
    Wake();
}

void OnContinue(int) {
    tty.continued = 1;
    Wake();
}

// Put the terminal back, stop as the default action would, and have the main
// flow take the terminal again once continued.
void OnStop(int) {
    int savedErrno = errno;
    RestoreTerminal();
    struct sigaction ours {}, standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGTSTP, &standard, &ours);
    raise(SIGTSTP);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    tty.continued = 1;
    Wake();
    errno = savedErrno;
}

bool IsFault(int signal, const siginfo_t* info) {
    return signal != SIGABRT && info != nullptr && info->si_code > 0;
}

// Put the terminal back and end as the crash would have ended the program
// without us. A real fault returns and repeats under the previous action, so
// that its handler (a sanitizer's, say) still sees the fault itself.
void OnCrash(int signal, siginfo_t* info, void*) {
    RestoreTerminal();
    sigaction(signal, &tty.previous[signal], nullptr);
    if (IsFault(signal, info)) return;
    raise(signal);
}

void Install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(signal, &action, &tty.previous[signal]) == 0) tty.installed[signal] = true;
}

// Not restarted: a wait for a program comes back at once, to be ended.
void InstallEnding(int signal) {
    struct sigaction action {}, previous {};
    action.sa_handler = OnEnding;
    sigemptyset(&action.sa_mask);
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    tty.previous[signal] = previous;
    if (sigaction(signal, &action, nullptr) == 0) tty.installed[signal] = true;
}

void InstallCrash(int signal) {
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    if (sigaction(signal, &action, &tty.previous[signal]) == 0) tty.installed[signal] = true;
}

// A crash from a stack overflow has no stack left for its handler.
void ProvideSignalStack() {
    static char stack[64 * 1024];
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
}

void InstallHandlers() {
    ProvideSignalStack();
    for (int signal : EndingSignals()) InstallEnding(signal);
    for (int signal : CrashSignals) InstallCrash(signal);
    // A printer or a command pipe that goes away is a failed write, not the end.
    Install(SIGPIPE, SIG_IGN);
    Install(SIGWINCH, OnResize);
    Install(SIGCONT, OnContinue);
    Install(SIGTSTP, OnStop);
}

void RemoveHandlers() {
    for (int signal = 1; signal < NSIG; ++signal) {
        if (!tty.installed[signal]) continue;
        sigaction(signal, &tty.previous[signal], nullptr);
        tty.installed[signal] = false;
    }
}

// CAN first: it ends a control sequence the program may have been cut off in.
std::string RestoreSequence() {
    std::string text = "\x18\x1b[0m\x1b(B\x1b[?2004l\x1b[?7h" + controls.cursorRestore;
    text += "\x1b[?25h\x1b[?1049l" + controls.caps.keypadOff;
    if (controls.caps.alt == AltKeys::EscapePrefix) text += AltEscapeOff;
    return text + controls.sizeRestore;
}

std::string EnteringSequence() {
    std::string text = EnterSequence + controls.caps.keypadOn;
    if (controls.caps.alt == AltKeys::EscapePrefix) text += AltEscapeOn;
    return text;
}

// A handler that comes meanwhile writes nothing rather than half a sequence.
void PrepareRestore() {
    std::string restore = RestoreSequence().substr(0, sizeof tty.restore);
    tty.restoreLength = 0;
    std::memcpy(tty.restore, restore.data(), restore.size());
    tty.restoreLength = static_cast<sig_atomic_t>(restore.size());
}

// Where the style to put back is not yet known, nothing is sent for it.
std::string InitialCursorRestore(const TerminalCapabilities& caps) {
    if (caps.cursor == CursorControl::LinuxConsole) return "\x1b[?0c";
    if (caps.cursor == CursorControl::Decscusr) return caps.cursorReset;
    return "";
}

}  // namespace

TerminalModes::TerminalModes(const TerminalCapabilities& caps) {
    tty.fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty.fd < 0) throw std::system_error(errno, std::generic_category(), "/dev/tty");
    // Writes that would block wait in AwaitRoom, where an ending signal comes through.
    if (tcgetattr(tty.fd, &tty.saved) != 0 || pipe2(tty.wake, O_NONBLOCK | O_CLOEXEC) != 0 ||
        fcntl(tty.fd, F_SETFL, fcntl(tty.fd, F_GETFL) | O_NONBLOCK) != 0) {
        int error = errno;
        close(tty.fd);
        throw std::system_error(error, std::generic_category(), "/dev/tty");
    }
    controls = Controls{caps, "", InitialCursorRestore(caps), ""};
    controls.enter = EnteringSequence();
    PrepareRestore();
    InstallHandlers();
}

TerminalModes::~TerminalModes() {
    Restore();
    RemoveHandlers();
    close(tty.wake[0]);
    close(tty.wake[1]);
    close(tty.fd);
    tty.fd = -1;
}

int TerminalModes::Fd() const { return tty.fd; }
size_t TerminalModes::Write(std::string_view bytes) { return WriteAll(tty.fd, bytes.data(), bytes.size()); }
int TerminalModes::WakeFd() const { return tty.wake[0]; }

uint8_t TerminalModes::EraseCharacter() const {
    cc_t erase = tty.saved.c_cc[VERASE];
    return erase == _POSIX_VDISABLE ? 127 : erase;
}

TerminalSize TerminalModes::Size() const {
    winsize size{};
    if (ioctl(tty.fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
    return TerminalSize{size.ws_col, size.ws_row};
}

int TerminalModes::ShiftState() const {
    char query = 6;
    if (ioctl(tty.fd, TIOCLINUX, &query) != 0) return 0;
    return static_cast<unsigned char>(query);
}

// Ctrl+C, Ctrl+Z, Ctrl+S, Ctrl+Q and Ctrl+\ are editor keys, not signals or
// flow control; CR stays CR, and output goes out as written.
void TerminalModes::Take() {
    TakeInput();
    WriteAll(tty.fd, controls.enter.data(), controls.enter.size());
}

void TerminalModes::TakeFromProgram() {
    WriteAll(tty.fd, ProgramModesReset, std::strlen(ProgramModesReset));
    Take();
    WriteAll(tty.fd, ProgramRegionReset, std::strlen(ProgramRegionReset));
}

void TerminalModes::RestoreCursorStyle(int style) {
    controls.cursorRestore = "\x1b[" + std::to_string(style) + " q";
    PrepareRestore();
}

void TerminalModes::AskForSize(TerminalSize wanted) {
    auto resize = [](TerminalSize size) {
        return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
    };
    std::string request = resize(wanted);
    controls.sizeRestore = resize(Size());
    controls.enter += request;
    PrepareRestore();
    WriteAll(tty.fd, request.data(), request.size());
}

void TerminalModes::TakeInput() {
    termios raw = tty.saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ISIG | IEXTEN | ICANON | ECHO | ECHONL);
    raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tty.taken = 1;
    tcsetattr(tty.fd, TCSADRAIN, &raw);
}

void TerminalModes::Restore() { RestoreTerminal(); }

void TerminalModes::ReclaimForeground() {
    pid_t foreground = tcgetpgrp(tty.fd);
    if (foreground <= 0 || foreground == getpgrp() || kill(-foreground, 0) == 0 || errno != ESRCH) return;
    // Setting it from the background would stop us with SIGTTOU.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &previous);
    tcsetpgrp(tty.fd, getpgrp());
    sigaction(SIGTTOU, &previous, nullptr);
}

TerminalEvents TerminalModes::TakeEvents() {
    char drain[64];
    while (read(tty.wake[0], drain, sizeof drain) > 0) {
    }
    TerminalEvents events{tty.resized != 0, tty.continued != 0};
    tty.resized = 0;
    tty.continued = 0;
    return events;
}

}  // namespace morvane
