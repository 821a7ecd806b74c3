// Ctrl+G: going to a line by its number or a percentage of the file.
#pragma once

namespace morvane {

void GotoLine();

}  // namespace morvane
