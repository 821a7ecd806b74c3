// Renumbering a long file: the lines near the change are numbered at once, the
// rest before the next key is read.
#include <gtest/gtest.h>

#include "core/linestore.h"
#include "support/session.h"
#include "support/text.h"

namespace morvane {
namespace {

using testing::NumberedLines;
using testing::Session;

// Three times the eager part, so that an edit near the top leaves a long stretch of lines waiting
// for their numbers.
constexpr int Lines = 3 * EagerLines;

// Walks the whole chain from its first line. The last line's number must match the count, and the
// pointer to waiting lines must be null, which means no numbering is still owed.
void ExpectNumberedInOrder() {
    int expected = 1;
    for (const LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next)
        ASSERT_EQ(line->number, expected++);
    EXPECT_EQ(ed.Buf.LastLine->number, expected - 1);
    EXPECT_EQ(ed.NumberingFrom, nullptr);
}

// Some scripts edit again after the first change, so the numbering still owed by one edit has to
// be merged with that of the next.
TEST(Numbering, EveryLineIsRightWhenTheNextKeyIsRead) {
    struct Case {
        const char* keys;
        int lines;
    } cases[] = {
        {"<Enter>", Lines + 1},
        {"<Enter> <Enter> <Down> <Enter>", Lines + 3},
        {"<C-y>", Lines - 1},
        {"<End> <Del>", Lines - 1},
        {"<Enter> <C-y> <C-y>", Lines - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Session s;
        s.Open(NumberedLines(Lines));
        s.Run(c.keys);
        EXPECT_EQ(static_cast<int>(s.Lines().size()), c.lines);
        ExpectNumberedInOrder();
    }
}

TEST(Numbering, WaitsOnlyBeyondTheEagerLines) {
    Session s;
    s.Open(NumberedLines(Lines));
    LineRecord* first = FirstLine(ed.Buf.TopLine);
    ed.Buf.CurLine = first;
    InsertLineAfter();
    Renumber(ed.Buf.CurLine, ChainStart::AtLine);
    LineRecord* line = ed.Buf.CurLine;
    // The new line is number 2, and EagerLines lines from there on are right at once. The line
    // after them should be 2 + EagerLines but keeps one less, the same number as the line before
    // it.
    for (int n = 2; n < 2 + EagerLines; ++n, line = line->next) ASSERT_EQ(line->number, n);
    EXPECT_EQ(ed.NumberingFrom, line);
    EXPECT_EQ(line->number, 2 + EagerLines - 1) << "still the number before the insertion";
    CompleteNumbering();
    ExpectNumberedInOrder();
}

TEST(Numbering, FreeingTheWaitingLineLeavesTheRestToFollow) {
    Session s;
    s.Open(NumberedLines(Lines));
    ed.Buf.CurLine = FirstLine(ed.Buf.TopLine);
    InsertLineAfter();
    Renumber(ed.Buf.CurLine, ChainStart::AtLine);
    LineRecord* waiting = ed.NumberingFrom;
    ASSERT_NE(waiting, nullptr);
    ed.Buf.CurLine = waiting;
    // The line to be freed is the very one the pending numbering starts from. The pointer has to
    // move on to a line that still exists, or completing the numbering would read a freed record.
    DeleteLine(waiting);
    CompleteNumbering();
    ExpectNumberedInOrder();
    EXPECT_EQ(static_cast<int>(s.Lines().size()), Lines);
}

}  // namespace
}  // namespace morvane
