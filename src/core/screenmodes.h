// The two windows on one screen: the screen modes, the demark line's moves and
// the window lock.
#pragma once

namespace morvane {

// F6: asks for F, H or V and shows one file, or both one above the other or
// side by side.
void ScreenModeCommand();
// Ctrl+F5 and Ctrl+F6: the demark line one column left or right, one row up or down.
void DemarkBack();
void DemarkForward();
// Ctrl+F10: the twelve moves of the lock are repeated in the other file.
void ToggleLock();

// Both windows become the whole edit area, the cursors keeping their places in
// their text; nothing is drawn.
void ToFullScreen();

// The limits of the demark line.
constexpr int DemarkRowMin = 4, DemarkRowMax = 19;
constexpr int DemarkColumnMin = 8, DemarkColumnMax = 72;

}  // namespace morvane
