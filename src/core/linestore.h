// The line store: each file a doubly linked, numbered chain of fixed-size line
// records taken from the work space.
#pragma once

#include "core/editor.h"

namespace morvane {

// The real size of one record's heap block for the current LineLength.
size_t LineBlockSize();
// A new record with no text and no links; nullptr when memory is short.
LineRecord* NewLineRecord();
void FreeLineRecord(LineRecord* line);

// What CanAllocateLine shows when there is no room for a line.
enum class NoRoomNotice { None, FunctionTerminated, PartialFile };
bool CanAllocateLine(NoRoomNotice notice);
void InsertLineAfter();
// Numbers the first EagerLines lines at once and leaves the rest of the chain
// to CompleteNumbering, so that an edit at the top of a long file shows without
// waiting for the pass. Until then, numbers further down are off by the change,
// which keeps the order of any two lines that far apart.
constexpr int EagerLines = 256;
// Where a renumbering or a freeing starts: at the line given, or at the first
// line of its chain.
enum class ChainStart { AtLine, AtFirstLine };
void Renumber(LineRecord* start, ChainStart from);
void CompleteNumbering();
LineRecord* DeleteLine(LineRecord* line);
void FreeChain(ChainStart from, LineRecord* first, LineRecord* last);
LineRecord* FirstLine(LineRecord* line);
void ClearBlockMarks();

}  // namespace morvane
