#include "platform/host/signalhold.h"

#include <pthread.h>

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

}  // namespace

// The editor's other threads take no signals: blocking them here holds them for the process.
EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held = HeldSignals();
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

bool EndingSignalsHeld::Waiting() {
    sigset_t pending, held = HeldSignals();
    sigpending(&pending);
    for (int signal : EndingSignals())
        if (sigismember(&held, signal) && sigismember(&pending, signal)) return true;
    return false;
}

}  // namespace morvane
