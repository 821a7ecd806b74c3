// The tab key, which moves the cursor or, where the text indents with tabs,
// types one; and the expansion of tab characters.
#pragma once

namespace morvane {

// Tab: the cursor moves, the text does not change. In unix mode, in a line
// whose indentation starts with a tab or a file whose first indented line
// does (a Makefile's rules, Go), it types a tab.
void TabRight();
void ExpandTabs();  // Ctrl+F4, the whole file

}  // namespace morvane
