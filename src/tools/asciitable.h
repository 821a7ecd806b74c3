// The ASCII table: a pop-up listing the 256 character codes, a page at a time.
#pragma once

namespace morvane {

constexpr int AsciiPageCount = 18;

// Shows the table with its top-left corner near (column, row), on the page it
// last showed; returns when a key other than a paging key closes it.
void AsciiTable(int column, int row);
// Ctrl+F1: the table at its configured place.
void AsciiTableCommand();

}  // namespace morvane
