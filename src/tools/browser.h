// The directory browser: lists the files a mask matches, and picks or deletes one.
#pragma once

#include <string>

namespace morvane {

// The picked file name, or an empty text when the user picked none.
std::string DirectoryBrowser();

}  // namespace morvane
