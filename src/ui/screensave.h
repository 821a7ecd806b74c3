// The screen save stack: pop-ups copy the rectangle they cover into the heap
// and put it back when they close, at most three deep.
#pragma once

namespace morvane {

constexpr int ReserveBlockSize = 5500;

bool SaveScreen(int left, int top, int right, int bottom);
void RestoreScreen(int left, int top, int right, int bottom);
// Taken at start-up, and again whenever the stack becomes empty.
void TakeReserveBlock();

}  // namespace morvane
