/*
 * Console text lands in the cell array at the cursor, which wraps after column 80 and scrolls the
 * screen at row 25. Line input echoes by the same path, and the rescue hooks are used up when run.
 */
#include "platform/platform.h"

#include <algorithm>

namespace morvane {

void Platform::ConsoleScrollUp() {
    std::copy(cells_.begin() + ScreenColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - ScreenColumns, cells_.end(), Cell{32, startupAttr_});
}

void Platform::ConsoleWrite(const std::string& text) {
    for (unsigned char ch : text) {
        At(cursorColumn_, cursorRow_) = Cell{ch, startupAttr_};
        // Filling column 80 wraps at once, not at the next character.
        if (++cursorColumn_ > ScreenColumns) ConsoleLineEnd();
    }
}

void Platform::ConsoleLineEnd() {
    cursorColumn_ = 1;
    if (cursorRow_ < ScreenRows)
        ++cursorRow_;
    else
        ConsoleScrollUp();
}

void Platform::ConsoleClear() {
    cells_.fill(Cell{32, startupAttr_});
    SetCursor(1, 1);
}

void Platform::Rescue() {
    // Both hooks are taken out before either runs, so a Rescue reached from inside one does
    // nothing.
    std::function<void()> first = std::move(rescueFirst_), rescue = std::move(rescue_);
    rescueFirst_ = rescue_ = nullptr;
    if (first) first();
    if (rescue) rescue();
}

std::string Platform::ConsoleReadLine() {
    std::string line;
    for (;;) {
        // Keys without a character, a paste among them, carry code 0 and are ignored.
        KeyStroke key = ReadKey();
        if (key.ch == 13) break;
        if (key.ch == 8) {
            if (line.empty()) continue;
            line.pop_back();
            if (cursorColumn_ > 1) --cursorColumn_;
            At(cursorColumn_, cursorRow_) = Cell{32, startupAttr_};
        } else if (key.ch >= 32) {
            line.push_back(static_cast<char>(key.ch));
            ConsoleWrite(std::string(1, static_cast<char>(key.ch)));
        }
    }
    return line;
}

}  // namespace morvane
