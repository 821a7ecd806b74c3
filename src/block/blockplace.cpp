#include "block/blockplace.h"

#include <algorithm>

#include "core/linestore.h"
#include "core/window.h"

namespace morvane {

BlockPlace WhereBlockIs() {
    const BlockMarks& b = ed.Block;
    if (!b.StartLine || !b.EndLine || b.StartFile != b.EndFile) return BlockPlace::None;
    bool ordered = b.StartLine == b.EndLine ? b.StartColumn <= b.EndColumn
                                            : b.StartLine->number < b.EndLine->number;
    if (!ordered) return BlockPlace::None;
    if (ed.Buf.TopLine && b.StartFile == ed.Buf.Identity) return BlockPlace::Active;
    if (ed.SecBuf.TopLine && b.StartFile == ed.SecBuf.Identity) return BlockPlace::Other;
    return BlockPlace::None;
}

bool BlockMarkedAnywhere() {
    return (ed.Buf.BlockMarked || ed.SecBuf.BlockMarked) && WhereBlockIs() != BlockPlace::None;
}

void NumberFrom(LineRecord* line) {
    Renumber(line, ChainStart::AtLine);
    CompleteNumbering();
}

std::string Chars(const LineRecord* line, int from, int to) {
    from = std::max(from, 1);
    to = std::min<int>(to, line->length);
    if (to < from) return {};
    return std::string(reinterpret_cast<const char*>(line->characters) + from - 1, static_cast<size_t>(to - from + 1));
}

void DrawBlockWindow(BlockPlace place) {
    if (place == BlockPlace::Active) {
        DrawActiveWindow();
    } else if (place == BlockPlace::Other && ed.ScreenMode != ScreenModeKind::FullScreen) {
        const EditWindow& w = ed.OtherWin;
        DrawWindow(w.Top, w.Bottom, w.Left, w.Right, ed.SecBuf.HOffset, ed.SecBuf.TopLine, ed.SecBuf.BlockMarked);
    }
}

}  // namespace morvane
