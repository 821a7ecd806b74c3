// Which file each rescue holds the text of: a small index in the rescue's
// directory, one record a rescue, so that a load names only rescues of its
// own file, wherever they stand and whichever name they took.
#pragma once

#include <optional>
#include <string>

namespace morvane {

// The rescue written under rescueName holds the text of fileName.
void RecordRescue(const std::string& rescueName, const std::string& fileName);
// The file the latest record for rescueName names, as an absolute host path;
// nothing when no record names the rescue.
std::optional<std::string> RescuedFile(const std::string& rescueName);
// The absolute host path records name a file by.
std::string RecordedName(const std::string& fileName);

}  // namespace morvane
