// Editing with the block keys: the cursor put on a line and column of the
// file with movement keys, the marks read back as line numbers and columns.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/editing_fixture.h"
#include "core/editor.h"

namespace morvane {

struct Spot {
    int line = 0;  // 0: not used
    int column = 0;
};

// The block as line numbers and columns; line 0 when nothing is shown.
struct MarksSeen {
    int startLine = 0, startColumn = 0, endLine = 0, endColumn = 0;
    bool operator==(const MarksSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MarksSeen& m) {
    if (m.startLine == 0) return out << "no block";
    return out << "block " << m.startLine << "," << m.startColumn << " to " << m.endLine << "," << m.endColumn;
}

class BlockTest : public EditingTest {
protected:
    // Keys that put the cursor on spot of the active file.
    static std::string GoTo(Spot spot) {
        return "<C-PgUp> <Home> " + Repeat("<Down>", spot.line - 1) + Repeat("<Right>", spot.column - 1);
    }
    // F9 S at start and F9 E at end, each when given.
    void Mark(Spot start, Spot end) {
        if (start.line) Keys(GoTo(start) + "<F9> s");
        if (end.line) Keys(GoTo(end) + "<F9> e");
    }
    // The marks of the block shown in the active buffer.
    static MarksSeen ShownMarks() {
        const BlockMarks& b = ed.Block;
        if (!ed.Buf.BlockMarked || !b.StartLine || !b.EndLine) return {};
        return {b.StartLine->number, b.StartColumn, b.EndLine->number, b.EndColumn};
    }
};

}  // namespace morvane
