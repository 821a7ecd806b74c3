/*
 * Copies screen rectangles into heap blocks on a small stack and puts the newest back first. The
 * reserve block is freed just before the first save, to give its room to the copy, and taken again
 * once the stack is empty. Restores must mirror the saves in reverse, each with the same
 * rectangle, because RestoreScreen lays out the copy by the width it is passed.
 */
#include "ui/screensave.h"

#include <cstring>

#include "core/editor.h"
#include "ui/messages.h"

namespace morvane {

namespace {

// Both corners are inclusive: 1,1 to 80,23 is 80 * 23 = 1840 cells.
size_t RectangleBytes(int left, int top, int right, int bottom) {
    return static_cast<size_t>((right - left + 1) * (bottom - top + 1)) * sizeof(Cell);
}

}  // namespace

void TakeReserveBlock() {
    if (!ed.ReserveBlock) ed.ReserveBlock = ed.Heap->Allocate(ReserveBlockSize);
}

bool SaveScreen(int left, int top, int right, int bottom) {
    ScreenSaveStack& stack = ed.SaveStack;
    if (stack.depth == 0 && ed.ReserveBlock) {
        ed.Heap->Free(ed.ReserveBlock, ReserveBlockSize);
        ed.ReserveBlock = nullptr;
    }
    if (stack.depth == ScreenSaveStack::Limit) {
        ShowMessage(Cfg().ErrorAttr, " Max screen save depth reached! ", true, true);
        return false;
    }
    size_t bytes = RectangleBytes(left, top, right, bottom);
    void* block = ed.Heap->Allocate(bytes);
    if (!block) {
        // The reserve was freed above, and with nothing saved no restore will follow to take it
        // back.
        if (stack.depth == 0) TakeReserveBlock();
        ShowMessage(Cfg().ErrorAttr, " No Memory for Screens! ", true, true);
        return false;
    }
    stack.slots[stack.depth] = block;
    stack.sizes[stack.depth] = bytes;
    ++stack.depth;
    Cell* copy = static_cast<Cell*>(block);
    int width = right - left + 1;
    for (int y = top; y <= bottom; ++y)
        std::memcpy(copy + (y - top) * width, &Pc().At(left, y), width * sizeof(Cell));
    return true;
}

void RestoreScreen(int left, int top, int right, int bottom) {
    ScreenSaveStack& stack = ed.SaveStack;
    if (stack.depth == 0) return;
    --stack.depth;
    Cell* copy = static_cast<Cell*>(stack.slots[stack.depth]);
    int width = right - left + 1;
    for (int y = top; y <= bottom; ++y)
        std::memcpy(&Pc().At(left, y), copy + (y - top) * width, width * sizeof(Cell));
    ed.Heap->Free(copy, stack.sizes[stack.depth]);
    stack.slots[stack.depth] = nullptr;
    if (stack.depth == 0) TakeReserveBlock();
}

}  // namespace morvane
