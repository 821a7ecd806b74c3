#include "block/blockdelete.h"

#include "core/lineedit.h"
#include "core/linestore.h"
#include "core/bufferswap.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The cursor on the row of CurLine, in the same screen column.
void CursorToCurrentRow() {
    int row = ed.Win.Top;
    for (const LineRecord* l = ed.Buf.TopLine; l && l != ed.Buf.CurLine; l = l->next) ++row;
    GotoXY(WhereX(), row);
}

// The start line keeps what stood before the block and takes what follows it
// on the end line; what does not fit stays on the end line.
void DeleteOverLines(const BlockMarks& m) {
    LineRecord* start = m.StartLine;
    LineRecord* end = m.EndLine;
    TruncateLine(start, m.StartColumn - 1, MarkUpkeep::Follow);
    RemoveChars(end, 1, m.EndColumn, Marks::RemovedEnd::Stays);
    bool whole = JoinUp(start, end);
    LineRecord* first = start->length == 0 ? start : start->next.get();
    LineRecord* last = whole ? end : end->prev.get();
    if (first != last->next) RemoveLines(first, last);
}

}  // namespace

void DeleteBlock(BlockPlace place, const BlockMarks& marks) {
    if (place == BlockPlace::None) return;
    if (place == BlockPlace::Other) SwitchBuffer();
    if (marks.StartLine == marks.EndLine)
        RemoveChars(marks.StartLine, marks.StartColumn, marks.EndColumn - marks.StartColumn + 1,
                    Marks::RemovedEnd::Stays);
    else
        DeleteOverLines(marks);
    ed.Buf.Changed = true;
    CursorToCurrentRow();
    if (place == BlockPlace::Other) SwitchBuffer();
}

}  // namespace morvane
