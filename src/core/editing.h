// Text entry and line editing at the cursor of the active buffer: typing,
// the insert/overwrite toggle, splitting and joining lines, deleting, tabs and
// going to a line. Each command redraws what it changed and marks the buffer
// Changed; the block marks follow the characters they stand on.
#pragma once

#include <cstdint>

namespace morvane {

// Inserts or overwrites ch at the cursor; a full line takes nothing.
void TypeChar(uint8_t ch);
void ToggleInsert();

// Insert mode: split the line with indentation; overwrite mode: start of the next line.
void NewLine();
// Breaks the line at the cursor, or only opens an empty line below it. Both
// move the cursor down a row with HOffset 1; false when memory is short.
enum class SplitMode { BreakLine, OpenBelow };
bool SplitLine(SplitMode mode);
// Pads the current line with blanks to at least CursorColumn() - a characters.
void PadLine(int a);

void DeleteLeft();         // Backspace
void DeleteChar();         // Del; joins the next line after the end of a line
void DeleteCurrentLine();  // Ctrl+Y, Ctrl+F2
void DeleteToLineEnd();    // Ctrl+X

void TabRight();    // Tab: the cursor moves, the text does not change
void ExpandTabs();  // Ctrl+F4, the whole file
void GotoLine();    // Ctrl+G: line number or percentage
// The line numbered so (the last one beyond the end) on the window's top row, with the cursor on it.
void ShowLineAtTop(long number);

}  // namespace morvane
