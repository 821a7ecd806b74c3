// Row 24 as a terminal of 24 rows shows it: the KeyBar's covers folded onto it.
#pragma once

#include <string>

#include "platform/terminal/shortscreen.h"
#include "support/session.h"

namespace morvane::testing {

inline std::string FoldedRow24(const Session& s) {
    ScreenCells folded = FoldLastRow(s.pc.Cells(), s.pc.KeyBarRest());
    std::string text;
    for (int column = 1; column <= ScreenColumns; ++column)
        text += static_cast<char>(folded[static_cast<size_t>((ShortScreenRows - 1) * ScreenColumns + column - 1)].ch);
    return text;
}

}  // namespace morvane::testing
