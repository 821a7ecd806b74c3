// Whether a typed file name is acceptable as a DOS name.
#pragma once

#include <string>

namespace morvane {

bool CheckFileName(const std::string& name);
// The name up to its first blank: what is opened for a blank-padded FileName.
std::string TrimmedName(const std::string& name);

}  // namespace morvane
