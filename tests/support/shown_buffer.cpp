/*
 * Draws the active buffer as strings by inserting mark characters into a copy of each line, so
 * that one comparison covers text, block, cursor and window.
 */
#include "support/shown_buffer.h"

#include <algorithm>

#include "core/editor.h"
#include "core/window.h"
#include "support/session.h"
#include "text/linestore.h"
#include "text/numbering.h"

namespace morvane::testing {

std::vector<std::string> Shown() {
    const BlockMarks& m = ed.Text.Block;
    std::vector<std::string> shown{"top " + std::to_string(LineNumber(ed.Buf, ed.Buf.TopLine))};
    for (const LineRecord* l = FirstLine(ed.Buf.TopLine); l; l = l->next) {
        std::string text = LineText(l);
        // Marks from the right, so that each column still counts the text.
        struct Mark { int gap; char c; };
        std::vector<Mark> marks;
        // A gap is the number of characters before the mark. Columns 2 to 3 of abcd give gaps 1
        // and 3, so a[bc]d.
        if (ed.Buf.BlockMarked && l == m.StartLine) marks.push_back({m.StartColumn - 1, '['});
        if (l == ed.Buf.CurLine) marks.push_back({CursorColumn() - 1, '|'});
        if (ed.Buf.BlockMarked && l == m.EndLine) marks.push_back({m.EndColumn, ']'});
        // At equal gaps the mark inserted later lands on the left, giving |[ and ]|.
        std::stable_sort(marks.begin(), marks.end(), [](Mark a, Mark b) { return a.gap > b.gap; });
        for (Mark mark : marks) {
            // With the cursor at column 5, ab has gap 4 and becomes ab~~|.
            if (static_cast<int>(text.size()) < mark.gap) text.resize(static_cast<size_t>(mark.gap), '~');
            text.insert(static_cast<size_t>(mark.gap), 1, mark.c);
        }
        shown.push_back(text);
    }
    return shown;
}

}  // namespace morvane::testing
