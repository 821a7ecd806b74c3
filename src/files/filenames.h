// Whether a typed file name is acceptable as a DOS name.
#pragma once

#include <string>

namespace morvane {

bool CheckFileName(const std::string& name);
// The name up to its first blank: what is opened for a blank-padded FileName.
std::string TrimmedName(const std::string& name);
// The letters a to z upper-cased, as DOS compares names; nothing else changed.
std::string UpperCased(std::string text);

}  // namespace morvane
