#include "platform/host/signalhold.h"

#include <pthread.h>

#include <cerrno>

#include "platform/host/endingsignals.h"

namespace morvane {

namespace {

// SIGXFSZ apart: the save's own writes beyond the size limit raise it, and the
// save ignores it from then on.
sigset_t HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : EndingSignals())
        if (signal != SIGXFSZ) sigaddset(&held, signal);
    return held;
}

timespec TimeSpec(int milliseconds) {
    constexpr int PerSecond = 1000;
    constexpr long NanosPerMilli = 1000000;
    return timespec{milliseconds / PerSecond, (milliseconds % PerSecond) * NanosPerMilli};
}

}  // namespace

// The editor's other threads take no signals: blocking them here holds them for the process.
EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held = HeldSignals();
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

bool EndingSignalsHeld::Waiting() {
    if (NotedEnding()) return true;
    sigset_t pending, held = HeldSignals();
    sigpending(&pending);
    for (int signal : EndingSignals())
        if (sigismember(&held, signal) && sigismember(&pending, signal)) return true;
    return false;
}

// Blocked while the noted signal is looked at and opened only inside ppoll:
// one that comes between the look and the wait still cuts the wait short.
int PollUntilEnding(pollfd* fds, nfds_t count, int milliseconds) {
    sigset_t held = HeldSignals(), before;
    pthread_sigmask(SIG_BLOCK, &held, &before);
    int ready = -1;
    if (NotedEnding()) {
        errno = EINTR;
    } else {
        sigset_t during = before;
        for (int signal : EndingSignals()) sigdelset(&during, signal);
        timespec timeout = TimeSpec(milliseconds);
        ready = ppoll(fds, count, milliseconds < 0 ? nullptr : &timeout, &during);
    }
    int error = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return ready;
}

}  // namespace morvane
