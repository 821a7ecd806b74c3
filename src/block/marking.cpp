#include "block/marking.h"

#include "block/blockplace.h"
#include "core/window.h"

namespace morvane {

namespace {

// The block shows in the active buffer when it is valid there, and nowhere else.
void ShowMarks() {
    ed.Buf.BlockMarked = WhereBlockIs() == BlockPlace::Active;
    ed.SecBuf.BlockMarked = false;
}

}  // namespace

void MarkStart() {
    BlockMarks& b = ed.Text.Block;
    b.StartLine = ed.Buf.CurLine;
    b.StartColumn = CursorColumn();
    b.StartFile = ed.Buf.Identity;
    // A lone start makes no block (its end column is 0), but the end line it
    // gets is named with its own buffer, as every mark is.
    if (!b.EndLine) {
        b.EndLine = b.StartLine;
        b.EndFile = b.StartFile;
    }
    ShowMarks();
}

void MarkEnd() {
    BlockMarks& b = ed.Text.Block;
    b.EndLine = ed.Buf.CurLine;
    b.EndColumn = CursorColumn() - 1;
    b.EndFile = ed.Buf.Identity;
    ShowMarks();
}

}  // namespace morvane
