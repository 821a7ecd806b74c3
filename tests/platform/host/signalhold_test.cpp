/*
 * Checks that four ending signals, each raised during a hold, stay pending, show in Waiting, and
 * reach the handler exactly once when the hold ends.
 */
#include "platform/host/signalhold.h"

#include <gtest/gtest.h>

#include <csignal>

namespace morvane {
namespace {

volatile sig_atomic_t arrived = 0;
void Count(int) { arrived = arrived + 1; }

TEST(EndingSignalsHeld, TakeEffectWhenTheHoldEnds) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        arrived = 0;
        auto previous = std::signal(signal, Count);
        {
            // Its destructor at the closing brace must let the signal through before the next
            // check.
            EndingSignalsHeld held;
            EXPECT_FALSE(EndingSignalsHeld::Waiting());
            std::raise(signal);
            EXPECT_EQ(arrived, 0) << signal;
            EXPECT_TRUE(EndingSignalsHeld::Waiting()) << signal;
        }
        EXPECT_EQ(arrived, 1) << signal;
        EXPECT_FALSE(EndingSignalsHeld::Waiting());
        std::signal(signal, previous);
    }
}

}  // namespace
}  // namespace morvane
