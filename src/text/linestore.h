// The line store: each file a doubly linked chain of fixed-size line
// records taken from the work space.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/buffer.h"

namespace morvane {

// The real size of one record's heap block for the space's LineLength.
size_t LineBlockSize(const TextSpace& space);
// A new record with no text and no links; nullptr when memory is short.
LineRecord* NewLineRecord(TextSpace& space);
void FreeLineRecord(TextSpace& space, LineRecord* line);

// Whether the heap has room for one more record; it keeps none. What the user
// is told when it has not is core/lineroom.h's.
bool HasRoomForLine(TextSpace& space);
// What ends a line where a new one is put behind it.
enum class LineBreak {
    Hard,  // a line end: a soft end there becomes the end of the file's line it stood in
    Soft,  // a soft end: the file's line goes on in the new record
};
// A new line after the buffer's CurLine, which becomes CurLine; it ends as
// CurLine did, and CurLine ends as made says.
void InsertLineAfter(FileBuffer& buffer, LineBreak made = LineBreak::Hard);
// The break where an edit pushes text past a record's end: a soft end where
// the run keeps long lines whole, else a line end.
inline LineBreak OverflowBreak() { return LongLinesWhole() ? LineBreak::Soft : LineBreak::Hard; }
// The end of the file's line that line is a record of: its own, or behind
// its soft ends that of the first record after it that ends otherwise.
LineEnd LineEndOfRun(LineRecord* line);
// The last record of the file's line that line is a record of: line itself
// when it does not end soft.
LineRecord* LastOfRun(LineRecord* line);
// The first record of the file's line that line is a record of.
LineRecord* FirstOfRun(LineRecord* line);
// Line, recorded for undo, ends with end.
void SetLineEnd(FileBuffer& buffer, LineRecord* line, LineEnd end);
// The records first..last, count of them and linked among themselves, go in
// after line in the buffer.
void LinkAfter(FileBuffer& buffer, LineRecord* line, LineRecord* first, LineRecord* last, int32_t count);
// The lines first..last, count of them, leave the buffer's chain, which is
// not left empty; they stay linked among themselves.
void UnlinkLines(FileBuffer& buffer, LineRecord* first, LineRecord* last, int32_t count);
// Where a freeing starts: at the line given, or at the first line of its chain.
enum class ChainStart { AtLine, AtFirstLine };
// Takes line out of the buffer's chain and answers the line that takes its
// place; the only line of a file is emptied instead. TopLine and CurLine move
// off it; the cursor's row is the window's to find again.
LineRecord* DeleteLine(FileBuffer& buffer, LineRecord* line);
void FreeChain(TextSpace& space, ChainStart from, LineRecord* first, LineRecord* last);
LineRecord* FirstLine(LineRecord* line);

// Lines loaded together stand one after another in memory, a whole record
// apart: a walk along the chain asks ahead for the part of a later record that
// it will read, as the processor does not for records larger than a few lines.
// The quicker the walk, the further ahead it asks.
enum class WalkDirection { Forward, Backward };
// From a record to the one records further on in that direction.
std::ptrdiff_t PrefetchDistance(const TextSpace& space, WalkDirection direction, int records);
// What of the record the walk reads: its links (the first cache line), or its text too.
enum class RecordPart { Links = 1, LinksAndText = 2 };
inline void PrefetchAhead(const LineRecord* line, std::ptrdiff_t distance, RecordPart part) {
    constexpr int CacheLine = 64;
    const char* ahead = reinterpret_cast<const char*>(line) + distance;
    for (int n = 0; n < static_cast<int>(part); ++n) __builtin_prefetch(ahead + CacheLine * n);
}

// No block is marked, and the buffer shows none.
void ClearBlockMarks(FileBuffer& buffer);

}  // namespace morvane
