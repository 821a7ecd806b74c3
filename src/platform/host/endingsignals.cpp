/*
 * Builds the list of ending signals once, on first use, and keeps one process-wide note that a
 * handler sets and the main flow reads.
 */
#include "platform/host/endingsignals.h"

namespace morvane {

namespace {

volatile sig_atomic_t noted = 0;

std::vector<int> ListEndingSignals() {
    std::vector<int> list = {SIGTERM, SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM,
                             SIGPROF, SIGIO,     SIGPWR,  SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGTRAP, SIGSYS};
    // glibc settles SIGRTMIN and SIGRTMAX at run time, hence a loop.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) list.push_back(signal);
    return list;
}

}  // namespace

const std::vector<int>& EndingSignals() {
    static const std::vector<int> list = ListEndingSignals();
    return list;
}

void NoteEnding(int signal) {
    if (noted == 0) noted = signal;
}

int NotedEnding() { return noted; }

}  // namespace morvane
