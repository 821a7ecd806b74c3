// The edit layer: every change of a line's text, and every split, join and
// removal of lines that an edit makes, goes through here, and each tells the
// block marks and the carried points (text/marks.h) what it did in the buffer. None of them
// lets a line grow beyond LineLength. Columns are 1-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/buffer.h"
#include "text/marks.h"

namespace morvane {

// How the block marks and the carried points take a change of text.
enum class MarkUpkeep {
    Follow,  // they stay on the characters they stand on
    Stay,    // they keep their lines and columns
};

// Blanks appended until the line is length characters long; no character moves.
void PadLineTo(FileBuffer& buffer, LineRecord* line, int length);
// ch on column, the line padded with blanks up to it; no character moves.
void TypeOver(FileBuffer& buffer, LineRecord* line, int column, uint8_t ch);
// ch put in before column (at most length + 1) when the line has room; typed
// at the block's first column it joins the block.
void TypeIn(FileBuffer& buffer, LineRecord* line, int column, uint8_t ch);
// count blanks opened before column (at most length + 1), as many as fit;
// they stand before a block that starts on column.
void InsertBlanks(FileBuffer& buffer, LineRecord* line, int column, int count, MarkUpkeep upkeep);
// count characters from column on taken out; nothing past the end. Marks on
// them go onto the character after them, but for an end mark, as end says.
void RemoveChars(FileBuffer& buffer, LineRecord* line, int column, int count, Marks::RemovedEnd end);
// The line keeps its first length characters; marks on the rest go onto its end.
void TruncateLine(FileBuffer& buffer, LineRecord* line, int length, MarkUpkeep upkeep);
// The count characters at column (at most length + 1) give way to text; marks
// on them go onto the character after the text. What would pass LineLength is
// cut off.
void ReplaceChars(FileBuffer& buffer, LineRecord* line, int column, int count, std::string_view text, MarkUpkeep upkeep);
// As above, but what passes LineLength goes to the end of spill's text, which
// has room for it, and marks on it go along.
void ReplaceChars(FileBuffer& buffer, LineRecord* line, int column, int count, std::string_view text, LineRecord* spill,
                  MarkUpkeep upkeep);
// A record in no chain yet takes from's whole text and line end: no mark can stand on it.
void FillNewLine(LineRecord* fresh, const LineRecord* from);

// Column of the first character that is not a blank; length + 1 when there is none.
int FirstNonBlank(const LineRecord* line);
// Column of the first ch; 0 when there is none.
int FindChar(const LineRecord* line, uint8_t ch);

}  // namespace morvane
