// Leaving the editor: the closing animation and the farewell.
#pragma once

namespace morvane {

[[noreturn]] void LeaveEditor();

}  // namespace morvane
