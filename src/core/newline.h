// Enter: splitting the line at the cursor, or going to the next line's start.
#pragma once

namespace morvane {

// Insert mode: split the line with indentation; overwrite mode: start of the next line.
void NewLine();
// Breaks the line at the cursor, or only opens an empty line below it. Both
// move the cursor down a row with HOffset 1; false when memory is short.
enum class SplitMode { BreakLine, OpenBelow };
bool SplitLine(SplitMode mode);

}  // namespace morvane
