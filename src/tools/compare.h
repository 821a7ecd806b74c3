// Ctrl+F3: the two files compared line by line from behind their cursors.
#pragma once

namespace morvane {

void CompareFiles();

}  // namespace morvane
