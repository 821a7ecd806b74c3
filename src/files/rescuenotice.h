// After a load: a rescue of this file newer than the file (beside it or in
// the home directory) is named on the MessageLine. Loading it is the user's choice.
#pragma once

#include <optional>
#include <string>

namespace morvane {

// The newest rescue of the active buffer's file that is newer than the file
// (or the file is missing), spelled as on disk. A rescue counts as this
// file's when its index records it so, or, beside the file, when no record
// names it at all (a rescue from before the index).
std::optional<std::string> RescueBeside();
// "Rescued text in " and that name, for the message pause; nothing without one.
void ShowRescueBeside();

}  // namespace morvane
