// --help and --version: answered on standard output without starting the editor.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The text a first argument of exactly --help or --version asks for; nothing
// for any other command line, which names the file to edit.
std::optional<std::string> InfoOptionText(const std::vector<std::string>& arguments);

}  // namespace morvane
