// From CommandCode to handler.
#pragma once

namespace morvane {

// Runs the command; with the window lock on, a Lock command runs in the other file too.
void Dispatch(int commandCode);

}  // namespace morvane
