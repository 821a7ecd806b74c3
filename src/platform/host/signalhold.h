// Holds back the signals that end the editor from outside while a save stands
// between two versions of a file: one that comes meanwhile takes effect when
// the hold ends, or at the first wait within it (a question asked after a
// disk error), where the editor may end with the disk in a known state.
#pragma once

#include <poll.h>
#include <signal.h>

namespace morvane {

class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

    // One of them has come, and waits for the hold to end or has been noted in a wait.
    static bool Waiting();

private:
    sigset_t previous_;
};

// poll, except that the ending signals come through while it waits, held or
// not, and cut it short: -1 with EINTR, at once when one has been noted already.
int PollUntilEnding(pollfd* fds, nfds_t count, int milliseconds);

}  // namespace morvane
