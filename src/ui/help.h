// The five fixed help pages: a framed pop-up listing keys, closed by any key.
#pragma once

#include <span>

namespace morvane {

// page 1..5; returns after one key, with the screen and cursor shape as before.
void ShowHelp(int page);
// F1 in the main loop: page 1.
void HelpCommand();

// The page texts, kept as tables in helppages.cpp.
enum class HelpInk { Key, Text };

struct HelpText {
    int column, row;
    HelpInk ink;
    const char* text;
};

struct HelpPage {
    int left, top, right, bottom;
    const char* title;
    int titleColumn, titleRow;
    std::span<const HelpText> texts;  // in the order they are written
};

constexpr int HelpPageCount = 5;
const HelpPage& HelpPageLayout(int page);

}  // namespace morvane
