// The warning box for failures that stop an operation; it waits for Esc.
#pragma once

#include <string>

namespace morvane {

void ErrorBox(const std::string& text);

}  // namespace morvane
