/*
 * Walks the record list from TopLine in step with rows 1 to 23, comparing text, then finds the
 * cursor's record by a second walk.
 */
#include "support/window_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"

namespace morvane::testing {

void ExpectWindowShowsItsLines(const Session& s) {
    const LineRecord* line = ed.Buf.TopLine;
    for (int row = 1; row <= 23; ++row) {
        std::string expected;
        if (line) {
            std::string text = LineText(line);
            // HOffset counts from 1, so 1 cuts nothing; a line shorter than the cut expects a
            // blank row, as substr past the end throws.
            size_t from = static_cast<size_t>(ed.Buf.HOffset - 1);
            expected = from < text.size() ? text.substr(from, 80) : "";
            while (!expected.empty() && expected.back() == ' ') expected.pop_back();
            line = line->next;
        }
        EXPECT_EQ(s.Shown(row), expected) << "row " << row;
    }
    const LineRecord* onCursorRow = ed.Buf.TopLine;
    for (int row = 1; row < s.pc.CursorY() && onCursorRow; ++row) onCursorRow = onCursorRow->next;
    EXPECT_EQ(ed.Buf.CurLine, onCursorRow) << "CurLine is not the line on the cursor's row";
}

}  // namespace morvane::testing
