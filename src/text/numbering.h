// Line numbers on demand. A change of the chain never renumbers the rest of
// it: it only moves back the point from which the stored numbers may be stale
// (editor.h's LineNumbering). A reader brings them up to date as far as it
// needs, and no further than the nearer of the line and the chain's end.
#pragma once

#include <cstdint>

#include "text/buffer.h"

namespace morvane {

// The line's true number in the buffer's chain.
int32_t LineNumber(FileBuffer& buffer, const LineRecord* line);
// Whether a stands before b in the buffer's chain; the cost is their distance
// at most, and nothing when their numbers tell.
bool LineBefore(FileBuffer& buffer, const LineRecord* a, const LineRecord* b);

// What the line store tells of the chain's changes, each before it links or
// unlinks anything.
// A chain numbered 1 up to last, in full, as a load leaves it.
void ChainNumbered(FileBuffer& buffer, const LineRecord* last);
// The records fresh..freshLast, count of them, are about to follow line: they
// take their true numbers.
void LinesInserting(FileBuffer& buffer, const LineRecord* line, LineRecord* fresh, LineRecord* freshLast,
                    int32_t count);
// The lines first..last, count of them, are about to leave the chain.
void LinesRemoving(FileBuffer& buffer, const LineRecord* first, const LineRecord* last, int32_t count);

// Numbers up to lines more records where the stale ones start; true while
// some remain stale. For the time no key waits.
bool NumberAhead(FileBuffer& buffer, int32_t lines);

}  // namespace morvane
