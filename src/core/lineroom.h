// Asking for room before an edit that adds a line, and telling the user when
// there is none: the texts of the memory-full boxes live here.
#pragma once

namespace morvane {

// What CanAllocateLine shows when there is no room for a line.
enum class NoRoomNotice { None, FunctionTerminated, PartialFile };
// True when the heap has room for one more line; otherwise the notice's error
// box is shown (it waits for Esc) and the answer is false.
bool CanAllocateLine(NoRoomNotice notice);
// The notice's error box, for an operation that found no room by itself.
void ShowNoRoom(NoRoomNotice notice);

}  // namespace morvane
