// The tab key, which moves the cursor, and the expansion of tab characters.
#pragma once

namespace morvane {

void TabRight();    // Tab: the cursor moves, the text does not change
void ExpandTabs();  // Ctrl+F4, the whole file

}  // namespace morvane
