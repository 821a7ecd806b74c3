/*
 * Keeps covered screen areas as heap copies on a stack and runs modal pop-ups over them. RunPopUp
 * saves, draws, passes keys to the callback until it answers Close, and restores. RestoreScreen
 * pops the latest save, so each successful SaveScreen needs one matching call, innermost first. A
 * reserve block is held while the stack is empty and given up for the first save.
 */
#include "ui/popup.h"

#include <cstring>

#include "ui/keyboard.h"
#include "ui/messages.h"

namespace morvane {

namespace {

// Packs the rows without gaps; PutCellsBack relies on the same layout.
void CopyCells(const ScreenRect& area, Cell* to) {
    for (int y = area.top; y <= area.bottom; ++y)
        std::memcpy(to + (y - area.top) * area.Width(), &Pc().At(area.left, y), area.Width() * sizeof(Cell));
}

void PutCellsBack(const ScreenRect& area, const Cell* from) {
    for (int y = area.top; y <= area.bottom; ++y)
        std::memcpy(&Pc().At(area.left, y), from + (y - area.top) * area.Width(), area.Width() * sizeof(Cell));
}

}  // namespace

void TakeReserveBlock() {
    // A block already held is kept, so repeated calls do not take a second one.
    if (!tk.ReserveBlock) tk.ReserveBlock = tk.Heap->Allocate(ReserveBlockSize);
}

bool SaveScreen(int left, int top, int right, int bottom) {
    ScreenSaveStack& stack = tk.SaveStack;
    // Freed before the allocation below, so that its room can serve the copy.
    if (stack.depth == 0 && tk.ReserveBlock) {
        tk.Heap->Free(tk.ReserveBlock, ReserveBlockSize);
        tk.ReserveBlock = nullptr;
    }
    if (stack.depth == ScreenSaveStack::Limit) {
        ShowMessage(Cfg().ErrorAttr, " Max screen save depth reached! ", AfterMessage::RestoreLine, Sound::Alarm);
        return false;
    }
    ScreenRect area{left, top, right, bottom};
    size_t bytes = static_cast<size_t>(area.Width() * area.Height()) * sizeof(Cell);
    auto* cells = static_cast<Cell*>(tk.Heap->Allocate(bytes));
    if (!cells) {
        // With nothing saved, no RestoreScreen will follow to take the reserve again, so it is
        // done here.
        if (stack.depth == 0) TakeReserveBlock();
        ShowMessage(Cfg().ErrorAttr, " No Memory for Screens! ", AfterMessage::RestoreLine, Sound::Alarm);
        return false;
    }
    CopyCells(area, cells);
    stack.slots[stack.depth++] = SavedScreen{area, cells, bytes};
    return true;
}

void RestoreScreen() {
    ScreenSaveStack& stack = tk.SaveStack;
    if (stack.depth == 0) return;
    SavedScreen& slot = stack.slots[--stack.depth];
    PutCellsBack(slot.area, slot.cells);
    tk.Heap->Free(slot.cells, slot.bytes);
    // Clears the slot so that it keeps no pointer to the freed cells.
    slot = SavedScreen{};
    if (stack.depth == 0) TakeReserveBlock();
}

bool RunPopUp(const ScreenRect& area, const std::function<void()>& draw,
              const std::function<PopUpStep(int keyCode)>& onKey) {
    if (!SaveScreen(area.left, area.top, area.right, area.bottom)) return false;
    draw();
    while (onKey(ReadKeyCode()) == PopUpStep::Stay) {
    }
    RestoreScreen();
    return true;
}

}  // namespace morvane
