#include "platform/signalhold.h"

#include <pthread.h>

namespace morvane {

namespace {

constexpr int HeldSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

}  // namespace

// The editor's other threads take no signals: blocking them here holds them for the process.
EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : HeldSignals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

bool EndingSignalsHeld::Waiting() {
    sigset_t pending;
    sigpending(&pending);
    for (int signal : HeldSignals)
        if (sigismember(&pending, signal)) return true;
    return false;
}

}  // namespace morvane
