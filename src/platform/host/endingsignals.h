// The signals that end the editor from outside: the default action of each
// ends the program, and none is a crash. Their handler only notes the first
// that came; the main flow keeps the unsaved text and then ends.
#pragma once

#include <signal.h>

#include <vector>

namespace morvane {

// TERM, HUP, INT, QUIT and every other one, the real-time signals included.
const std::vector<int>& EndingSignals();

// For the handler: async-signal-safe.
void NoteEnding(int signal);
// The first ending signal noted, 0 when none has come.
int NotedEnding();

}  // namespace morvane
