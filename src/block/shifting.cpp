#include "block/shifting.h"

#include "core/lineedit.h"

namespace morvane {

namespace {

constexpr uint8_t Blank = 32, Nul = 0;

// The block's first column on its start line, column 1 on every other line.
bool ShiftRight(LineRecord* line, int place) {
    if (place > line->length + 1) return false;
    InsertBlanks(line, place, 1);
    return true;
}

// The character just left of the place on the start line, column 1 elsewhere.
bool ShiftLeft(LineRecord* line, int column) {
    if (column < 1 || column > line->length) return false;
    uint8_t ch = line->characters[column - 1];
    if (ch != Blank && ch != Nul) return false;
    RemoveChars(line, column, 1);
    return true;
}

}  // namespace

void ShiftBlock(BlockPlace place, ShiftDirection direction) {
    BlockMarks& b = ed.Block;
    int step = direction == ShiftDirection::Right ? 1 : -1;
    bool changed = false;
    for (LineRecord* line = b.StartLine;; line = line->next) {
        bool start = line == b.StartLine, end = line == b.EndLine;
        if (line->length > 0 && line->length < ed.LineLength) {
            bool shifted = direction == ShiftDirection::Right ? ShiftRight(line, start ? b.StartColumn : 1)
                                                              : ShiftLeft(line, start ? b.StartColumn - 1 : 1);
            if (shifted) {
                changed = true;
                if (start) b.StartColumn += step;
                // A block that ends with the line break before its end line
                // keeps end column 0: that line's text lies outside it.
                if (end && b.EndColumn > 0) b.EndColumn += step;
            }
        }
        if (end) break;
    }
    if (changed) (place == BlockPlace::Active ? ed.Buf : ed.SecBuf).Changed = true;
}

}  // namespace morvane
