// Ctrl+C: changes the current drive and directory.
#pragma once

namespace morvane {

void ChangeDirectory();

}  // namespace morvane
