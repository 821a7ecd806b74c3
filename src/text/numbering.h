// Line numbers on demand. A change of the chain never renumbers the rest of
// it: it only moves back the point from which the stored numbers may be stale
// (buffer.h's LineNumbering), and nothing numbers them ahead while no key
// waits, so that a key costs the same in any length of file.
//
// A reader finds a line's number near the line: it walks a few steps either
// way to a line that tells its own, which is a line of the known few, a line
// before the stale point, the stale point itself or either end of the chain.
// The known lines hold their true numbers through every change (a change
// after one moves its number; a removal takes it out), and every number read
// for the window is kept among them, so that the lines of the window, moved
// by a page at most since the last key, are always a few steps from one.
// Only a line far from all of them (the first read after a jump) costs a walk:
// from the stale point, numbering on the way, or to the chain's end, whichever
// is nearer; that line is then known.
#pragma once

#include <cstdint>

#include "text/buffer.h"

namespace morvane {

// The line's true number in the buffer's chain; the line is known afterwards.
int32_t LineNumber(FileBuffer& buffer, const LineRecord* line);
// Whether a stands before b in the buffer's chain.
bool LineBefore(FileBuffer& buffer, const LineRecord* a, const LineRecord* b);
// The line with the number (1 to the line count), walked to from the nearest
// line whose number is known or the last line; it is known afterwards.
LineRecord* LineAt(FileBuffer& buffer, int32_t number);
// A walk of steps lines on from the line from (back when negative) reached
// line: it is known afterwards, so that a jump costs its own walk only.
void LineReached(FileBuffer& buffer, const LineRecord* from, int32_t steps, const LineRecord* line);
// The buffer's TopLine and CurLine are known afterwards, as the status row's
// reading leaves them: for the window it does not show.
void WindowLinesKnown(FileBuffer& buffer);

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

}  // namespace morvane
