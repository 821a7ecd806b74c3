/*
 * Tells which open buffer holds a usable block, judging from the marks afresh at each call, and
 * cuts characters out of a line.
 */
#include "block/blockplace.h"

#include <algorithm>

#include "text/numbering.h"
#include "core/window.h"

namespace morvane {

BlockPlace WhereBlockIs() {
    const BlockMarks& b = ed.Text.Block;
    if (!b.StartLine || !b.EndLine || b.StartFile != b.EndFile) return BlockPlace::None;
    BlockPlace place = BlockPlace::None;
    if (ed.Buf.TopLine && b.StartFile == ed.Buf.Identity)
        place = BlockPlace::Active;
    else if (ed.SecBuf.TopLine && b.StartFile == ed.SecBuf.Identity)
        place = BlockPlace::Other;
    // LineBefore needs the buffer that holds the lines, so the place must be known first.
    if (place == BlockPlace::None) return place;
    FileBuffer& holder = place == BlockPlace::Active ? ed.Buf : ed.SecBuf;
    // On one line equal columns are in order: a block of one character.
    bool ordered = b.StartLine == b.EndLine ? b.StartColumn <= b.EndColumn
                                            : LineBefore(holder, b.StartLine, b.EndLine);
    return ordered ? place : BlockPlace::None;
}

bool BlockMarkedAnywhere() {
    return (ed.Buf.BlockMarked || ed.SecBuf.BlockMarked) && WhereBlockIs() != BlockPlace::None;
}

std::string Chars(const LineRecord* line, int from, int to) {
    // With length 5, 0 to 9 becomes 1 to 5, and 6 to 9 gives an empty string.
    from = std::max(from, 1);
    to = std::min<int>(to, line->length);
    if (to < from) return {};
    return std::string(reinterpret_cast<const char*>(line->characters) + from - 1, static_cast<size_t>(to - from + 1));
}

}  // namespace morvane
