// The help pages' texts and frames, as tables.
#pragma once

#include <span>

namespace morvane {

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
