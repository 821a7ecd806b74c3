// Pop-ups: the screen save stack, on which each pop-up keeps the rectangle it
// covers, and the modal loop that every pop-up runs.
#pragma once

#include <functional>

#include "ui/toolkit.h"

namespace morvane {

constexpr int ReserveBlockSize = 5500;

// Copies the rectangle onto the stack; false, with the refusal shown, when the
// stack is full or the heap has no room for the copy.
bool SaveScreen(int left, int top, int right, int bottom);
// Puts the innermost saved rectangle back, exactly where it was taken.
void RestoreScreen();
// Taken at start-up, and again whenever the stack becomes empty.
void TakeReserveBlock();

// What a pop-up does after a key.
enum class PopUpStep { Stay, Close };

// A modal pop-up over area: saves it, draws the pop-up, hands it every key
// until it closes, and restores the area. False when the area could not be
// saved; then nothing was drawn.
bool RunPopUp(const ScreenRect& area, const std::function<void()>& draw,
              const std::function<PopUpStep(int keyCode)>& onKey);

}  // namespace morvane
