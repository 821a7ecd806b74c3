// After a load: a rescue file newer than the file beside it is named on the
// MessageLine. Loading it is the user's choice.
#pragma once

#include <optional>
#include <string>

namespace morvane {

// The newest rescue file beside the active buffer's file that is newer than
// the file (or the file is missing), spelled as on disk.
std::optional<std::string> RescueBeside();
// "Rescued text in " and that name, for the message pause; nothing without one.
void ShowRescueBeside();

}  // namespace morvane
