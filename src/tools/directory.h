// Ctrl+D: the directory browser over the whole screen.
#pragma once

namespace morvane {

// The picked name is not used.
void DisplayDirectory();

}  // namespace morvane
