// The changes of a step as bytes, and their replay either way. Three kinds,
// each naming its lines by number as they stood just before it: a line's text
// from a column on (the characters taken out and those put in, and its line
// end before and after), lines put in and lines taken out (with their texts
// and line ends). Each change ends with its own size,
// so that a step is read backwards as easily as forwards.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "text/buffer.h"

namespace morvane {

// A line's end before and after a change of its text.
struct EndChange {
    LineEnd before;
    LineEnd after;
};
void AppendTextChange(std::vector<uint8_t>& log, int32_t line, int column, std::string_view removed,
                      std::string_view inserted, EndChange end);
// The count lines from first on, which are the lines numbered line on.
void AppendLinesInserted(std::vector<uint8_t>& log, int32_t line, const LineRecord* first, int32_t count);
void AppendLinesRemoved(std::vector<uint8_t>& log, int32_t line, const LineRecord* first, int32_t count);

// Lines by their numbers once every change is made; First 0 for none.
struct LineSpan {
    int32_t First = 0;
    int32_t Last = 0;
};
// The lines that hold every line the changes changed the text of or put in:
// none when lines went.
LineSpan SpanChanged(const std::vector<uint8_t>& log);

// The lines a replay puts in: the records must be taken before it starts, so
// that it never stops halfway for want of memory.
enum class Replay { Forward, Backward };
int64_t LinesNeeded(const std::vector<uint8_t>& log, Replay direction);
// Does the changes again (Forward) or takes them back (Backward), last first.
// The records come from fresh, in order; TopLine and CurLine are left on a
// line of the chain, for the caller to put where they belong.
void ReplayChanges(FileBuffer& buffer, const std::vector<uint8_t>& log, Replay direction,
                   std::vector<LineRecord*>& fresh);

}  // namespace morvane
