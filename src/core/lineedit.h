// Text primitives of the editing commands on one line record. None of them
// lets a line grow beyond LineLength; the marks follow through core/marks.h.
#pragma once

#include <cstdint>

#include "core/editor.h"

namespace morvane {

// Blanks appended until the line is length characters long.
void PadLineTo(LineRecord* line, int length);
// count blanks opened before column (1-based, at most length + 1).
void InsertBlanks(LineRecord* line, int column, int count);
// count characters from column on taken out; nothing past the end.
void RemoveChars(LineRecord* line, int column, int count);
// count characters of from, starting at column, appended to to.
void AppendChars(LineRecord* to, const LineRecord* from, int column, int count);
// Column of the first character that is not a blank; length + 1 when there is none.
int FirstNonBlank(const LineRecord* line);
// Column of the first ch; 0 when there is none.
int FindChar(const LineRecord* line, uint8_t ch);

}  // namespace morvane
