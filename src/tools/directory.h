// The directory browser: picks a file from a listing.
#pragma once

#include <string>

namespace morvane {

// The picked file name, or an empty text when the user picked none.
std::string DirectoryBrowser();

}  // namespace morvane
