// The title screen shown once at start-up.
#pragma once

namespace morvane {

// Draws it and returns at once; the first file's window covers it.
void ShowTitle();

}  // namespace morvane
