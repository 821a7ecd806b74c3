/*
 * Saves rectangles of the screen on a stack and puts them back, so that a pop-up can draw over
 * them. RunPopUp ties save, draw, key loop and restore together, and nested pop-ups come off in
 * reverse order. The reserve block is held while the stack is empty and freed to make room on the
 * heap for the first save.
 */
#include "ui/popup.h"

#include <cstring>

#include "ui/keyboard.h"
#include "ui/messages.h"

namespace morvane {

namespace {

void CopyCells(SavedScreen& slot) {
    const ScreenRect& area = slot.area;
    size_t at = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x, ++at) {
            const Cell& cell = Pc().At(x, y);
            slot.cells[at] = SavedCell{cell.ch, cell.attr};
            // SavedCell takes just character and attribute, so ellipsis cells are remembered by
            // their index.
            if (cell.glyph == CellGlyph::Ellipsis) slot.ellipses.push_back(at);
        }
}

void PutCellsBack(const SavedScreen& slot) {
    const ScreenRect& area = slot.area;
    size_t at = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x, ++at) Pc().At(x, y) = Cell{slot.cells[at].ch, slot.cells[at].attr};
    // Index 85 in an area 80 wide is 5 columns from the left and 1 row down.
    for (size_t cell : slot.ellipses)
        Pc().At(area.left + static_cast<int>(cell) % area.Width(), area.top + static_cast<int>(cell) / area.Width()).glyph =
            CellGlyph::Ellipsis;
}

}  // namespace

void TakeReserveBlock() {
    // The test keeps a second call from losing the block already held.
    if (!tk.ReserveBlock) tk.ReserveBlock = tk.Heap->Allocate(ReserveBlockSize);
}

bool SaveScreen(int left, int top, int right, int bottom) {
    ScreenSaveStack& stack = tk.SaveStack;
    if (stack.depth == 0 && tk.ReserveBlock) {
        tk.Heap->Free(tk.ReserveBlock, ReserveBlockSize);
        tk.ReserveBlock = nullptr;
    }
    if (stack.depth == ScreenSaveStack::Limit) {
        ShowMessage(Cfg().ErrorAttr, " Max screen save depth reached! ", AfterMessage::RestoreLine, Sound::Alarm);
        return false;
    }
    ScreenRect area{left, top, right, bottom};
    size_t bytes = static_cast<size_t>(area.Width() * area.Height()) * sizeof(SavedCell);
    auto* cells = static_cast<SavedCell*>(tk.Heap->Allocate(bytes));
    if (!cells) {
        // No RestoreScreen follows a failed first save, so the reserve is taken back here.
        if (stack.depth == 0) TakeReserveBlock();
        ShowMessage(Cfg().ErrorAttr, " No Memory for Screens! ", AfterMessage::RestoreLine, Sound::Alarm);
        return false;
    }
    SavedScreen& slot = stack.slots[stack.depth++];
    slot = SavedScreen{area, cells, bytes, {}};
    CopyCells(slot);
    return true;
}

void RestoreScreen() {
    ScreenSaveStack& stack = tk.SaveStack;
    if (stack.depth == 0) return;
    SavedScreen& slot = stack.slots[--stack.depth];
    PutCellsBack(slot);
    tk.Heap->Free(slot.cells, slot.bytes);
    // Drops the freed pointer and the ellipsis list with it.
    slot = SavedScreen{};
    if (stack.depth == 0) TakeReserveBlock();
}

bool RunPopUp(const ScreenRect& area, const std::function<void()>& draw,
              const std::function<PopUpStep(int keyCode)>& onKey) {
    // On false nothing has been drawn and no key read.
    if (!SaveScreen(area.left, area.top, area.right, area.bottom)) return false;
    draw();
    while (onKey(ReadKeyCode()) == PopUpStep::Stay) {
    }
    RestoreScreen();
    return true;
}

}  // namespace morvane
