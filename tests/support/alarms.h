// Counting what the headless platform recorded of the editor's two signals to
// the user: the two-tone alarm and the pause that keeps a message readable.
#pragma once

#include <cstddef>

#include "core/editor.h"
#include "platform/terminal/headless.h"

namespace morvane::testing {

// Two-tone alarms (666 Hz for 80 ms, then 500 Hz for 40 ms) among the tones from `from` on.
inline int Alarms(const HeadlessPlatform& pc, size_t from = 0) {
    const auto& tones = pc.Tones();
    int count = 0;
    for (size_t i = from; i + 1 < tones.size(); ++i)
        count += tones[i].hertz == 666 && tones[i].milliseconds == 80 && tones[i + 1].hertz == 500 &&
                 tones[i + 1].milliseconds == 40;
    return count;
}

// Pauses of one message each among the delays from `from` on.
inline int MessagePauses(const HeadlessPlatform& pc, size_t from = 0) {
    int count = 0;
    for (size_t i = from; i < pc.Delays().size(); ++i) count += pc.Delays()[i] == Cfg().MessagePause;
    return count;
}

}  // namespace morvane::testing
