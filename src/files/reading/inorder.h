// The reader in order: one line after another through the file's buffer,
// asking for memory before each. It reads any open file, UTF-8 decoded too.
#pragma once

#include "files/reading/textreader.h"

namespace morvane {

ReadOutcome ReadLinesInOrder(TextFile& file, LineRecord* first);

}  // namespace morvane
