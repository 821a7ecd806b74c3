// The block marks as line numbers and columns, to set and read them in tests.
#pragma once

#include <ostream>

#include "core/editor.h"
#include "support/session.h"
#include "support/chains.h"

namespace morvane::testing {

struct MarkPlaces {
    int startLine, startColumn, endLine, endColumn;  // line 0: no mark
    bool marked;                                      // the active buffer's BlockMarked
    bool operator==(const MarkPlaces&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MarkPlaces& m) {
    return out << "{" << m.startLine << ":" << m.startColumn << " .. " << m.endLine << ":" << m.endColumn
               << (m.marked ? " marked}" : " unmarked}");
}

// Marks on the active buffer's lines of those numbers.
inline void SetMarks(const MarkPlaces& m) {
    BlockMarks& b = ed.Text.Block;
    b.StartLine = m.startLine ? LineNumbered(m.startLine) : nullptr;
    b.StartColumn = m.startColumn;
    b.EndLine = m.endLine ? LineNumbered(m.endLine) : nullptr;
    b.EndColumn = m.endColumn;
    ed.Buf.BlockMarked = m.marked;
}

inline MarkPlaces CurrentMarks() {
    const BlockMarks& b = ed.Text.Block;
    return {b.StartLine ? testing::NumberOf(b.StartLine) : 0, b.StartColumn, b.EndLine ? testing::NumberOf(b.EndLine) : 0, b.EndColumn,
            ed.Buf.BlockMarked};
}

}  // namespace morvane::testing
