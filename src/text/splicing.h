// The splits, joins and removals of lines that an edit makes, each telling
// the block marks and carried points (text/marks.h) what it did.
#pragma once

#include "text/buffer.h"

namespace morvane {

// line's text from column on moves to below, an empty line after it, and the
// marks from column on with it (a block's start on column stays behind).
void BreakLine(FileBuffer& buffer, LineRecord* line, int column, LineRecord* below);
// next's text moves up behind line's as far as it fits; the rest stays on
// next. True when all of it moved: next is then empty, its line end is line's,
// and the marks past its end came up too.
bool JoinUp(FileBuffer& buffer, LineRecord* line, LineRecord* next);
// Takes line out of the buffer as DeleteLine does and marks the buffer
// Changed. Answers the line that takes its place.
// What becomes of a removed line's end.
enum class RemovedEnd {
    Stays,  // a record in front that ended soft takes it: the line there ends as it did
    Goes,   // it goes with the line, as in a join: a soft end in front then runs on
};
LineRecord* RemoveLine(FileBuffer& buffer, LineRecord* line, RemovedEnd end = RemovedEnd::Stays);
// What RemoveLines did: the line next to the lines removed, the one before
// when there is one, and whether TopLine moved because the window's top went
// with them (the cursor then belongs on the window's top row).
struct LinesRemoved {
    LineRecord* Neighbour;
    bool TopMoved;
};
// Takes the lines first..last out of the buffer and frees them.
LinesRemoved RemoveLines(FileBuffer& buffer, LineRecord* first, LineRecord* last);

}  // namespace morvane
