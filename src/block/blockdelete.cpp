#include "block/blockdelete.h"

#include "text/lineedit.h"
#include "text/splicing.h"
#include "text/linestore.h"
#include "core/window.h"
#include "ui/screen.h"

namespace morvane {

namespace {

// The start line keeps what stood before the block and takes what follows it
// on the end line; what does not fit stays on the end line.
void DeleteOverLines(EditView v, const BlockMarks& m) {
    LineRecord* start = m.StartLine;
    LineRecord* end = m.EndLine;
    TruncateLine(v.Buf, start, m.StartColumn - 1, MarkUpkeep::Follow);
    RemoveChars(v.Buf, end, 1, m.EndColumn, Marks::RemovedEnd::Stays);
    bool whole = JoinUp(v.Buf, start, end);
    LineRecord* first = start->length == 0 ? start : start->next.get();
    LineRecord* last = whole ? end : end->prev.get();
    // The cursor goes to the window's top when the lines it showed went.
    if (first != last->next && RemoveLines(v.Buf, first, last).TopMoved)
        PlaceCursor(v, v.Win.Left + 1, v.Buf.CursorY);
}

}  // namespace

void DeleteBlock(BlockPlace place, const BlockMarks& marks) {
    if (place == BlockPlace::None) return;
    EditView v = place == BlockPlace::Other ? OtherView() : ActiveView();
    if (marks.StartLine == marks.EndLine)
        RemoveChars(v.Buf, marks.StartLine, marks.StartColumn, marks.EndColumn - marks.StartColumn + 1,
                    Marks::RemovedEnd::Stays);
    else
        DeleteOverLines(v, marks);
    v.Buf.Changed = true;
    CursorToCurrentRow(v);
}

}  // namespace morvane
