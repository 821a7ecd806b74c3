// The directory browser: picks or deletes a file from a listing.
#pragma once

#include <string>

namespace morvane {

// The picked file name, or an empty text when the user picked none.
std::string DirectoryBrowser();
// Ctrl+D: the browser over the whole screen; the picked name is not used.
void DisplayDirectory();

}  // namespace morvane
