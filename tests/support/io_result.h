// File results shown by their number in test failures.
#pragma once

#include <ostream>

#include "platform/formats/ioresult.h"

namespace morvane {

inline void PrintTo(IOResult result, std::ostream* os) { *os << Code(result); }

}  // namespace morvane
