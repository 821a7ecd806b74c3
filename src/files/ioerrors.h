// Taking the result code of the last file operation: ignored, or fatal.
#pragma once

#include <string>

#include "platform/formats/ioresult.h"
#include "platform/host/textfile.h"

namespace morvane {

enum class IOMode { Tolerant, Fatal };

// Takes the file's pending code; in Fatal mode a failure ends the program with it.
void CheckIO(TextFile& file, IOMode mode);
// The text shown for a result.
std::string IOErrorText(IOResult code);

}  // namespace morvane
