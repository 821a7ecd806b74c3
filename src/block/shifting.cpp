#include "block/shifting.h"

#include "text/lineedit.h"

namespace morvane {

namespace {

constexpr uint8_t Blank = 32, Nul = 0;

// The block's first column on its start line, column 1 on every other line;
// the blank stands before the block.
bool ShiftRight(FileBuffer& holder, LineRecord* line, int place) {
    if (place > line->length + 1) return false;
    InsertBlanks(holder, line, place, 1, MarkUpkeep::Follow);
    return true;
}

// The character just left of the place on the start line, column 1 elsewhere.
bool ShiftLeft(FileBuffer& holder, LineRecord* line, int column) {
    if (column < 1 || column > line->length) return false;
    uint8_t ch = line->characters[column - 1];
    if (ch != Blank && ch != Nul) return false;
    // A block's end on the blank goes back to the line break before the line.
    RemoveChars(holder, line, column, 1, Marks::RemovedEnd::StepsBackOnItsLine);
    return true;
}

}  // namespace

void ShiftBlock(BlockPlace place, ShiftDirection direction) {
    BlockMarks& b = ed.Text.Block;
    FileBuffer& holder = place == BlockPlace::Active ? ed.Buf : ed.SecBuf;
    bool changed = false;
    for (LineRecord* line = b.StartLine;; line = line->next) {
        bool start = line == b.StartLine, end = line == b.EndLine;
        if (line->length > 0 && line->length < ed.Text.LineLength)
            changed |= direction == ShiftDirection::Right ? ShiftRight(holder, line, start ? b.StartColumn : 1)
                                                          : ShiftLeft(holder, line, start ? b.StartColumn - 1 : 1);
        if (end) break;
    }
    if (changed) holder.Changed = true;
}

}  // namespace morvane
