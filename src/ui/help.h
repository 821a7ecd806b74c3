// The five fixed help pages: a framed pop-up listing keys, closed by any key.
#pragma once

namespace morvane {

// page 1..5; returns after one key, with the screen and cursor shape as before.
void ShowHelp(int page);
// F1 in the main loop: page 1.
void HelpCommand();

}  // namespace morvane
