// Holds back the signals that end the editor from outside while a save stands
// between two versions of a file: one that comes meanwhile takes effect when
// the hold ends.
#pragma once

#include <signal.h>

namespace morvane {

class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

    // One of them has come and waits for the hold to end.
    static bool Waiting();

private:
    sigset_t previous_;
};

}  // namespace morvane
