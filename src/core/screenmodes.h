// The two windows on one screen: F6's screen modes.
#pragma once

namespace morvane {

// F6: asks for F, H or V and shows one file, or both one above the other or
// side by side.
void ScreenModeCommand();

// Both windows become the whole edit area, the cursors keeping their places in
// their text; nothing is drawn.
void ToFullScreen();

}  // namespace morvane
