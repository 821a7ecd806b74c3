/*
 * Checks how line records are inserted, removed, numbered and freed, and what happens when no
 * record fits in the heap. The tests reach the global state, ed for the buffers and tk for the
 * heap, through a fixture that holds a Session. Those that edit a buffer load numbered lines, make
 * the change and mostly walk the whole chain afterwards with ExpectSoundChain. Those about freeing
 * swap in a heap of their own and compare its free bytes before and after. The no-room tests use a
 * heap that the reserve block fills, then put the loaded one back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "text/splicing.h"
#include "core/lineroom.h"
#include "core/window.h"
#include "text/linestore.h"
#include "support/chains.h"
#include "support/session.h"
#include "support/test_names.h"
#include "support/text.h"
#include "support/window_check.h"
#include "ui/screen.h"
#include "ui/popup.h"
#include "text/numbering.h"

namespace morvane {
namespace {

using testing::LineNumbered;
using testing::LineText;
using testing::Session;

// The records are packed: their links are read by value, never bound to a reference.
const LineRecord* Prev(const LineRecord* line) { return line->prev; }
const LineRecord* Next(const LineRecord* line) { return line->next; }

// Links both ways, numbers 1..n, LastLine at the end, lengths within LineLength.
void ExpectSoundChain() {
    // TopLine can stand anywhere in the file, so the walk goes back to the head first; starting at
    // TopLine would leave the lines above it unchecked.
    LineRecord* line = FirstLine(ed.Buf.TopLine);
    ASSERT_EQ(Prev(line), nullptr);
    int number = 1;
    for (; line; line = line->next, ++number) {
        // Asked through LineNumber and not read from line->number, because the stored number may
        // be stale after a change further up.
        EXPECT_EQ(LineNumber(ed.Buf, line), number);
        EXPECT_LE(line->length, ed.Text.LineLength);
        if (line->next) {
            EXPECT_EQ(Prev(line->next), line);
        } else {
            // The walk has reached its end here, so a LastLine left behind on an earlier or
            // removed record shows up.
            EXPECT_EQ(ed.Buf.LastLine, line);
        }
    }
}

class LineStore : public ::testing::Test {
protected:
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // statement.
    void Load(int lines) {
        ASSERT_EQ(s.Open(testing::NumberedLines(lines)), std::nullopt);
    }
    // Window from line top, cursor on line cur at its row.
    void Place(int top, int cur) {
        ed.Buf.TopLine = LineNumbered(top);
        ed.Buf.CurLine = LineNumbered(cur);
        // Rows count from 1 at the top of the window: top 10 and cur 20 put the cursor on row 11.
        PlaceCursor(1, cur - top + 1);
    }
    Session s;
};

struct DeleteLineCase {
    const char* name;
    int lines, top, cur;  // a file of numbered lines, its window and cursor
    int deleted;
    const char* returned;  // the text of the line DeleteLine gives back
    int topAfter, curAfter, rowAfter;  // by the lines' numbers before the delete
};

class LineStoreDelete : public LineStore, public ::testing::WithParamInterface<DeleteLineCase> {};

TEST_P(LineStoreDelete, UnlinksRenumbersAndRedraws) {
    const DeleteLineCase& c = GetParam();
    Load(c.lines);
    Place(c.top, c.cur);
    std::vector<std::string> expected = testing::NumberedLines(c.lines);
    auto text = [&](int n) { return expected[n - 1]; };
    std::string top = text(c.topAfter), cur = text(c.curAfter);
    expected.erase(expected.begin() + c.deleted - 1);
    if (expected.empty()) {  // the only line stays, emptied
        expected = {""};
        top = cur = "";
    }

    LineRecord* returned = RemoveLine(ed.Buf, LineNumbered(c.deleted));
    // The window follows the text: the cursor's row, then the rows.
    CursorToCurrentRow();
    DrawActiveWindow();
    DrawFrame();
    EXPECT_EQ(LineText(returned), c.returned);
    EXPECT_EQ(LineNumbered(LineNumber(ed.Buf, returned)), returned) << "a line of the buffer, not a freed record";
    EXPECT_EQ(s.Lines(), expected);
    EXPECT_EQ(LineText(ed.Buf.TopLine), top);
    EXPECT_EQ(LineText(ed.Buf.CurLine), cur);
    EXPECT_EQ(WhereY(), c.rowAfter);
    EXPECT_TRUE(ed.Buf.Changed);
    ExpectSoundChain();
    testing::ExpectWindowShowsItsLines(s);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineStoreDelete,
    ::testing::Values(
        DeleteLineCase{"OnlyLineIsEmptied", 1, 1, 1, 1, "", 1, 1, 1},
        DeleteLineCase{"FirstLineUnderTheCursor", 3, 1, 1, 1, "line 2", 2, 2, 1},
        DeleteLineCase{"LastLineUnderTheCursorMidWindow", 20, 10, 20, 20, "line 19", 9, 19, 11},
        DeleteLineCase{"LastLineUnderTheCursorOnTheWindowsLastTextRow", 20, 1, 20, 20, "line 19", 1, 19, 19},
        DeleteLineCase{"LastLineUnderTheCursorOnTheTopRow", 20, 20, 20, 20, "line 19", 19, 19, 1},
        DeleteLineCase{"LastLineBelowTheCursor", 5, 1, 2, 5, "line 4", 1, 2, 2},
        DeleteLineCase{"TopLineInTheMiddle", 10, 5, 5, 5, "line 6", 6, 6, 1},
        DeleteLineCase{"LineAboveTheWindow", 10, 5, 5, 2, "line 3", 5, 5, 1}),
    testing::ByName());

TEST_F(LineStore, InsertingAfterLastLine) {
    Load(3);
    ed.Buf.CurLine = ed.Buf.LastLine;
    LineRecord* old = ed.Buf.LastLine;
    InsertLineAfter(ed.Buf);
    // InsertLineAfter leaves CurLine on the new record, which is how the test gets hold of it.
    LineRecord* added = ed.Buf.CurLine;
    ASSERT_NE(added, old);
    EXPECT_EQ(ed.Buf.LastLine, added);
    EXPECT_EQ(Prev(added), old);
    EXPECT_EQ(Next(added), nullptr);
    EXPECT_EQ(added->length, 0);
    EXPECT_EQ(LineNumber(ed.Buf, added), 4);
    ExpectSoundChain();
}

TEST_F(LineStore, SeriesOfInsertionsAndDeletionsKeepsNumbering) {
    Load(4);
    for (int round = 0; round < 30; ++round) {
        // The remainder keeps the number within 1..size, so the insertions wander through the file
        // and reach its ends too.
        ed.Buf.CurLine = LineNumbered(1 + round % static_cast<int>(s.Lines().size()));
        InsertLineAfter(ed.Buf);
        ExpectSoundChain();
        if (round % 3 == 0) {
            // The size is read again because the insertion above has just made the file one line
            // longer.
            LineRecord* gone = LineNumbered(1 + (round * 7) % static_cast<int>(s.Lines().size()));
            // Compared before the removal, since afterwards gone may name a record that has left
            // the chain.
            bool wasCurrent = gone == ed.Buf.CurLine;
            LineRecord* result = RemoveLine(ed.Buf, gone);
            if (wasCurrent) ed.Buf.CurLine = result;
            ExpectSoundChain();
        }
    }
    // Rounds 0, 3, ... 27 delete, which is 10 of the 30, so 4 + 30 - 10 = 24 lines remain.
    EXPECT_EQ(s.Lines().size(), 4u + 30u - 10u);
}

TEST_F(LineStore, FirstLineOfAnyLine) {
    Load(5);
    LineRecord* first = FirstLine(ed.Buf.TopLine);
    EXPECT_EQ(FirstLine(ed.Buf.LastLine), first);
    EXPECT_EQ(FirstLine(LineNumbered(3)), first);
    EXPECT_EQ(LineNumber(ed.Buf, first), 1);
}

TEST_F(LineStore, FreeChainFromMiddleWithFromFirst) {
    // A fresh heap holds nothing but the chain built below, so its free byte count tells exactly
    // what FreeChain gave back.
    tk.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = tk.Heap->TotalFree();
    std::vector<LineRecord*> chain = testing::BuildChain(std::vector<std::string>(5));
    EXPECT_LT(tk.Heap->TotalFree(), empty);
    // Given the third record, AtFirstLine still has to free from the first one; if it began at
    // chain[2], two records would be missing from the total.
    FreeChain(ed.Text, ChainStart::AtFirstLine, chain[2], chain[4]);
    EXPECT_EQ(tk.Heap->TotalFree(), empty);
}

TEST_F(LineStore, FreeChainStopsAtLast) {
    tk.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = tk.Heap->TotalFree();
    std::vector<LineRecord*> one = testing::BuildChain(std::vector<std::string>(1));
    // The cost of a record is measured on the heap and not computed, so whatever the heap adds to
    // a block is included. The record is freed again to start the real check from an empty heap.
    size_t perLine = empty - tk.Heap->TotalFree();
    FreeChain(ed.Text, ChainStart::AtLine, one[0], one[0]);
    std::vector<LineRecord*> chain = testing::BuildChain(std::vector<std::string>(5));
    FreeChain(ed.Text, ChainStart::AtLine, chain[1], chain[3]);
    // Records 2 to 4 of the five are freed, which leaves the first and the last: two times
    // perLine.
    EXPECT_EQ(tk.Heap->TotalFree(), empty - 2 * perLine);
    EXPECT_EQ(chain[4]->number, 5) << "records outside the run are untouched";
}

// A chain whose records stand one after another goes back as one piece: with
// a block held below it, the free memory behind that block is whole again;
// with one held above, the chain's place is one free piece.
TEST_F(LineStore, FreeChainGivesBackRecordsOneAfterAnotherAsOnePiece) {
    tk.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = tk.Heap->TotalFree();
    void* below = tk.Heap->Allocate(64);
    std::vector<LineRecord*> chain = testing::BuildChain(std::vector<std::string>(5));
    FreeChain(ed.Text, ChainStart::AtFirstLine, chain[3], chain[4]);
    // The total alone would not show whether the pieces were joined; the largest piece equals all
    // free memory only if they were.
    EXPECT_EQ(tk.Heap->LargestFree(), empty - 64);

    chain = testing::BuildChain(std::vector<std::string>(5));
    void* above = tk.Heap->Allocate(64);
    FreeChain(ed.Text, ChainStart::AtFirstLine, chain[0], chain[4]);
    EXPECT_EQ(tk.Heap->TotalFree(), empty - 128);
    // Exactly five footprints: this fits into the gap below the upper block, at the old address of
    // chain[0], only if the five records became one piece.
    void* piece = tk.Heap->Allocate(5 * WorkSpace::Footprint(LineBlockSize(ed.Text)));
    EXPECT_EQ(piece, chain[0]);
    tk.Heap->Free(above, 64);
    tk.Heap->Free(below, 64);
}

// Records with others between them are given back one by one, all of them.
TEST_F(LineStore, FreeChainOfScatteredRecords) {
    tk.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = tk.Heap->TotalFree();
    std::vector<LineRecord*> spaced = testing::BuildChain(std::vector<std::string>(3));
    void* between = tk.Heap->Allocate(64);
    std::vector<LineRecord*> more = testing::BuildChain(std::vector<std::string>(2));
    // Both directions are linked by hand: from more.back() the first record is found backwards
    // over this joint, and the run to be freed crosses it forwards.
    spaced.back()->next = more.front();
    more.front()->prev = spaced.back();
    FreeChain(ed.Text, ChainStart::AtFirstLine, more.back(), more.back());
    EXPECT_EQ(tk.Heap->TotalFree(), empty - 64);
    tk.Heap->Free(between, 64);
    EXPECT_EQ(tk.Heap->LargestFree(), empty);
}

// The stale point never stays on freed records: taking every line out leaves
// one line, wholly numbered.
TEST_F(LineStore, RemovingEveryLineDropsTheStalePoint) {
    Load(40);
    ed.Buf.CurLine = FirstLine(ed.Buf.TopLine);
    InsertLineAfter(ed.Buf);
    // Makes sure there is a stale point to drop; without one the check after RemoveLines would
    // prove nothing.
    ASSERT_NE(ed.Buf.Numbers.NumbersStaleFrom, nullptr);
    RemoveLines(ed.Buf, FirstLine(ed.Buf.TopLine), ed.Buf.LastLine);
    EXPECT_EQ(ed.Buf.Numbers.NumbersStaleFrom, nullptr);
    EXPECT_EQ(ed.Buf.Numbers.LineCount, 1);
    ExpectSoundChain();
}

TEST_F(LineStore, CanAllocateLineWithRoom) {
    Load(2);
    size_t free = tk.Heap->TotalFree();
    EXPECT_TRUE(CanAllocateLine(NoRoomNotice::FunctionTerminated));
    EXPECT_EQ(tk.Heap->TotalFree(), free) << "the probe is given back";
    EXPECT_TRUE(s.pc.Tones().empty());
}

struct NoRoomCase {
    NoRoomNotice kind;
    std::string text;  // empty: no box at all
    friend void PrintTo(const NoRoomCase& c, std::ostream* out) { *out << "kind " << static_cast<int>(c.kind); }
};

class LineStoreNoRoom : public LineStore, public ::testing::WithParamInterface<NoRoomCase> {};

// A heap that holds the ReserveBlock and not one line record beside it.
void ReserveOnlyHeap() {
    // Tries one byte more at a time until a new WorkSpace can hand out the reserve block, so the
    // size covers the heap's own needs with no room to spare.
    size_t bytes = ReserveBlockSize;
    while (!WorkSpace(bytes).Allocate(ReserveBlockSize)) ++bytes;
    // The saved screens and the reserve pointer are cleared before the heap is replaced, so that
    // neither carries an address of the old heap into the new one.
    tk.SaveStack = ScreenSaveStack{};
    tk.ReserveBlock = nullptr;
    tk.Heap = std::make_unique<WorkSpace>(bytes);
    TakeReserveBlock();
}

TEST_P(LineStoreNoRoom, ReportsByKind) {
    Load(2);
    std::unique_ptr<WorkSpace> loaded = std::move(tk.Heap);  // keeps the loaded lines alive
    ReserveOnlyHeap();
    ASSERT_NE(tk.ReserveBlock, nullptr);
    ASSERT_LT(tk.Heap->LargestFree(), LineBlockSize(ed.Text));
    const std::string& text = GetParam().text;
    if (text.empty()) {
        EXPECT_FALSE(CanAllocateLine(GetParam().kind));
        EXPECT_TRUE(s.pc.Tones().empty());
    } else {
        // No keys are queued, so the box runs out of script while it waits, and the exception
        // leaves it on the screen to be read.
        EXPECT_THROW(CanAllocateLine(GetParam().kind), KeyScriptEnded) << "the box waits for Esc";
        // The text is centred around column 42: 32 characters start at 42 - 16 = 26, and 36
        // characters at 42 - 18 = 24.
        EXPECT_EQ(s.pc.Text(42 - static_cast<int>(text.size()) / 2, 8, text.size()), text);
        // The exception broke off the first call midway, so the second one starts from a newly
        // built heap and reserve.
        ReserveOnlyHeap();
        s.pc.AddKeys("<Enter> <Esc>");
        EXPECT_FALSE(CanAllocateLine(GetParam().kind));
        // Had Enter closed the box, Esc would still be pending.
        EXPECT_EQ(s.pc.PendingKeys(), 0u);
    }
    // What belongs to the small heap is dropped before the heap with the loaded lines returns.
    tk.SaveStack = ScreenSaveStack{};
    tk.ReserveBlock = nullptr;
    tk.Heap = std::move(loaded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineStoreNoRoom,
                         ::testing::Values(NoRoomCase{NoRoomNotice::FunctionTerminated, "Memory Full-Function Terminated!"},
                                           NoRoomCase{NoRoomNotice::PartialFile, "Memory full -- editing partial file!"},
                                           NoRoomCase{NoRoomNotice::None, ""}),
                         testing::ByPrinted());

TEST_F(LineStore, ClearBlockMarks) {
    Load(3);
    ed.Text.Block.StartLine = ed.Text.Block.EndLine = ed.Buf.TopLine;
    ed.Text.Block.StartColumn = 2;
    ed.Text.Block.EndColumn = 3;
    ed.Text.Block.StartFile = ed.Buf.Identity;
    ed.Buf.BlockMarked = true;
    ClearBlockMarks(ed.Buf);
    EXPECT_EQ(ed.Text.Block.StartLine, nullptr);
    EXPECT_EQ(ed.Text.Block.EndLine, nullptr);
    EXPECT_EQ(ed.Text.Block.StartColumn, 0);
    EXPECT_EQ(ed.Text.Block.EndColumn, 0);
    EXPECT_FALSE(ed.Buf.BlockMarked);
    EXPECT_EQ(ed.Text.Block.StartFile, ed.Buf.Identity) << "the buffer the start was set in stays";
}

}  // namespace
}  // namespace morvane
