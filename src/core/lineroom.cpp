/*
 * Tests for room for one more line and, when there is none, maps the notice to its error box; None
 * shows nothing.
 */
#include "core/lineroom.h"

#include "core/editor.h"
#include "text/linestore.h"
#include "ui/errorbox.h"

namespace morvane {

bool CanAllocateLine(NoRoomNotice notice) {
    if (HasRoomForLine(ed.Text)) return true;
    ShowNoRoom(notice);
    return false;
}

void ShowNoRoom(NoRoomNotice notice) {
    if (notice == NoRoomNotice::FunctionTerminated) ErrorBox("Memory Full-Function Terminated!");
    if (notice == NoRoomNotice::PartialFile) ErrorBox("Memory full -- editing partial file!");
}

}  // namespace morvane
