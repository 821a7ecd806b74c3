// Whether a typed file name is acceptable: a DOS name, or in unix mode any
// path the host can hold.
#pragma once

#include <cstddef>
#include <string>

namespace morvane {

bool CheckFileName(const std::string& name);
// What is opened for a held name: a DOS name up to its first blank, a path whole.
std::string TrimmedName(const std::string& name);
// The name as names are compared: DOS letters upper-cased, a path exactly.
std::string ComparedName(const std::string& name);
// The letters a to z upper-cased, as DOS compares names; nothing else changed.
std::string UpperCased(std::string text);

}  // namespace morvane
