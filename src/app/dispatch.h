// From CommandCode to handler.
#pragma once

namespace morvane {

// Runs the command; with the window lock on, a Lock command runs in the other file too.
void Dispatch(int commandCode);
// A key of the main loop: a paste is text and one step, never a command; any
// other key runs the command the key table gives it.
void DispatchKey(int keyCode);

}  // namespace morvane
