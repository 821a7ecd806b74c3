// The window lock: the moves of one file repeated in the other.
#pragma once

namespace morvane {

// Ctrl+F10: the twelve moves of the lock are repeated in the other file.
void ToggleLock();

}  // namespace morvane
