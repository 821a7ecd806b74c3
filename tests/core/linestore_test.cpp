/*
 * Calls the operations on the chain of line records directly and checks the links, numbers, window
 * and heap they leave behind. They all work on the global editor state, so a test first loads a
 * numbered file through a Session, or puts in a work space of its own when it has to account for
 * free bytes. Insertions leave the numbering to a separate Renumber call, which must come before
 * the chain is checked. The tests without room swap the loaded heap out and must put it back at
 * the end.
 */
#include <gtest/gtest.h>

#include "core/linestore.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/screensave.h"

namespace morvane {
namespace {

using testing::LineText;
using testing::Session;

// Every line ends in CR LF, the last one too, and a count of 0 gives an empty text.
std::string NumberedLines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "line " + std::to_string(n) + "\r\n";
    return text;
}

// The records are packed: their links are read by value, never bound to a reference.
const LineRecord* Prev(const LineRecord* line) { return line->prev; }
// Returning the pointer by value matters here too: the test macros take their arguments by
// reference, which a packed field does not allow.
const LineRecord* Next(const LineRecord* line) { return line->next; }

// Searches by the number stored in each record, starting from the head that FirstLine finds from
// TopLine. It needs a valid TopLine and finished numbering, and gives null when no record has
// number n.
LineRecord* LineNumber(int n) {
    LineRecord* line = FirstLine(ed.Buf.TopLine);
    while (line && line->number != n) line = line->next;
    return line;
}

// Links both ways, numbers 1..n, LastLine at the end, lengths within LineLength.
void ExpectSoundChain() {
    LineRecord* line = FirstLine(ed.Buf.TopLine);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Prev(line), nullptr);
    int number = 1;
    for (; line; line = line->next, ++number) {
        EXPECT_EQ(line->number, number);
        EXPECT_LE(line->length, ed.LineLength);
        if (line->next) {
            EXPECT_EQ(Prev(line->next), line);
        } else {
            // Only the record without a next one may be LastLine, so a stale LastLine fails even
            // when the links are right.
            EXPECT_EQ(ed.Buf.LastLine, line);
        }
    }
}

// Load has to come first in a test that uses Place or LineNumber, since both start from the
// buffer's TopLine. The Session member is made anew for each test.
class LineStore : public ::testing::Test {
protected:
    // Runs the editor without any keys, which leaves the file loaded with the cursor at its start.
    void Load(int lines) {
        s.WriteFile("NOTES.TXT", NumberedLines(lines));
        ASSERT_EQ(s.Run(), std::nullopt);
    }
    // Window from line top, cursor on line cur at its row.
    void Place(int top, int cur) {
        // The new TopLine is set first and the second search starts from it, which works because
        // LineNumber goes back to the head of the chain.
        ed.Buf.TopLine = LineNumber(top);
        ed.Buf.CurLine = LineNumber(cur);
        GotoXY(1, cur - top + 1);
    }
    Session s;
};

// A buffer keeps at least one record: the only line is emptied in place and returned, so pointers
// to it stay valid.
TEST_F(LineStore, DeletingOnlyLineEmptiesIt) {
    Load(1);
    LineRecord* only = ed.Buf.TopLine;
    EXPECT_EQ(DeleteLine(only), only);
    EXPECT_EQ(only->length, 0);
    EXPECT_EQ(only->number, 1);
    EXPECT_EQ(ed.Buf.TopLine, only);
    EXPECT_EQ(ed.Buf.LastLine, only);
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{""});
}

// DeleteLine returns the record that takes the deleted one's place, here the second line, which
// also becomes the new TopLine with number 1.
TEST_F(LineStore, DeletingFirstLineRenumbers) {
    Load(3);
    LineRecord* second = LineNumber(2);
    EXPECT_EQ(DeleteLine(ed.Buf.TopLine), second);
    EXPECT_EQ(ed.Buf.TopLine, second);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"line 2", "line 3"}));
    ExpectSoundChain();
    EXPECT_TRUE(ed.Buf.Changed);
    EXPECT_EQ(s.pc.Text(1, 1, 6), "line 2") << "the window is redrawn";
    // Two lines are left, so the row that held the third must have been cleared.
    EXPECT_EQ(s.pc.Text(1, 3, 6), "      ");
}

// The top line and the cursor's row before and after the last of 20 lines is deleted.
struct LastLineCase {
    int top;
    int rowBefore;
    int topAfter;
    int rowAfter;
    friend void PrintTo(const LastLineCase& c, std::ostream* out) { *out << "window from line " << c.top; }
};

class LineStoreLast : public LineStore, public ::testing::WithParamInterface<LastLineCase> {};

TEST_P(LineStoreLast, DeletingLastLineUnderCursor) {
    Load(20);
    const LastLineCase& c = GetParam();
    Place(c.top, 20);
    ASSERT_EQ(WhereY(), c.rowBefore);
    LineRecord* previous = LineNumber(19);
    EXPECT_EQ(DeleteLine(ed.Buf.LastLine), previous);
    EXPECT_EQ(ed.Buf.LastLine, previous);
    EXPECT_EQ(ed.Buf.TopLine->number, c.topAfter);
    EXPECT_EQ(WhereY(), c.rowAfter);
    EXPECT_EQ(s.pc.Text(1, WhereY(), 7), "line 19") << "the cursor's row shows the line above";
    EXPECT_EQ(ed.Buf.CurLine, previous);
    ExpectSoundChain();
}

INSTANTIATE_TEST_SUITE_P(Windows, LineStoreLast,
                         ::testing::Values(LastLineCase{10, 11, 9, 11}, LastLineCase{1, 20, 1, 19},
                                           LastLineCase{20, 1, 19, 1}));

// When the cursor is on another line, deleting the last one changes LastLine but neither the
// cursor's row nor CurLine.
TEST_F(LineStore, DeletingLastLineElsewhereKeepsCursor) {
    Load(5);
    Place(1, 2);
    EXPECT_EQ(DeleteLine(ed.Buf.LastLine), LineNumber(4));
    EXPECT_EQ(WhereY(), 2);
    EXPECT_EQ(ed.Buf.CurLine, LineNumber(2));
    EXPECT_EQ(ed.Buf.LastLine, LineNumber(4));
    ExpectSoundChain();
}

TEST_F(LineStore, DeletingMiddleLines) {
    Load(10);
    Place(5, 5);
    LineRecord* sixth = LineNumber(6);
    EXPECT_EQ(DeleteLine(ed.Buf.TopLine), sixth) << "the top line in the middle of the file";
    EXPECT_EQ(ed.Buf.TopLine, sixth);
    EXPECT_EQ(sixth->number, 5);
    LineRecord* third = LineNumber(3);
    EXPECT_EQ(DeleteLine(LineNumber(2)), third);
    EXPECT_EQ(third->number, 2);
    EXPECT_EQ(LineText(third), "line 3");
    EXPECT_EQ(s.Lines().size(), 8u);
    ExpectSoundChain();
}

// InsertLineAfter links an empty record behind CurLine and makes it the current one. At the end of
// the file it must also move LastLine.
TEST_F(LineStore, InsertingAfterLastLine) {
    Load(3);
    ed.Buf.CurLine = ed.Buf.LastLine;
    LineRecord* old = ed.Buf.LastLine;
    InsertLineAfter();
    LineRecord* added = ed.Buf.CurLine;
    ASSERT_NE(added, old);
    EXPECT_EQ(ed.Buf.LastLine, added);
    EXPECT_EQ(Prev(added), old);
    EXPECT_EQ(Next(added), nullptr);
    EXPECT_EQ(added->length, 0);
    // Renumber with false goes on from the record before, so the new one gets 3 + 1.
    Renumber(added, false);
    EXPECT_EQ(added->number, 4);
    ExpectSoundChain();
}

// Insertions and deletions walk over changing places, and the whole chain is checked after each
// step, so a failure shows up in the round that caused it.
TEST_F(LineStore, SeriesOfInsertionsAndDeletionsKeepsNumbering) {
    Load(4);
    for (int round = 0; round < 30; ++round) {
        // The remainder keeps the number between 1 and the current count of lines, so LineNumber
        // never gives null here.
        ed.Buf.CurLine = LineNumber(1 + round % static_cast<int>(s.Lines().size()));
        InsertLineAfter();
        Renumber(ed.Buf.CurLine, false);
        ExpectSoundChain();
        if (round % 3 == 0) {
            LineRecord* gone = LineNumber(1 + (round * 7) % static_cast<int>(s.Lines().size()));
            bool wasCurrent = gone == ed.Buf.CurLine;
            LineRecord* result = DeleteLine(gone);
            // CurLine must not stay on a deleted record, because the next round works from it.
            if (wasCurrent) ed.Buf.CurLine = result;
            ExpectSoundChain();
        }
    }
    // Thirty rounds insert one line each, and rounds 0, 3 and so on up to 27 delete ten.
    EXPECT_EQ(s.Lines().size(), 4u + 30u - 10u);
}

TEST_F(LineStore, RenumberFromFirstOrFromStart) {
    Load(6);
    LineRecord* middle = LineNumber(4);
    // Wrong numbers everywhere show which records a Renumber call reaches and where it starts
    // counting.
    for (LineRecord* l = FirstLine(middle); l; l = l->next) l->number = 99;
    Renumber(middle, false);
    EXPECT_EQ(middle->number, 100);
    EXPECT_EQ(ed.Buf.LastLine->number, 102);
    EXPECT_EQ(FirstLine(middle)->number, 99);
    Renumber(middle, true);
    ExpectSoundChain();
}

TEST_F(LineStore, FirstLineOfAnyLine) {
    Load(5);
    LineRecord* first = FirstLine(ed.Buf.TopLine);
    EXPECT_EQ(FirstLine(ed.Buf.LastLine), first);
    EXPECT_EQ(FirstLine(LineNumber(3)), first);
    EXPECT_EQ(first->number, 1);
}

// A chain of count records built in the heap, linked and numbered.
std::vector<LineRecord*> BuildChain(int count) {
    // The records come from ed.Heap, so the heap under test must be in place before this is
    // called. The count must be at least 1, because the first record is used for the numbering.
    std::vector<LineRecord*> lines;
    for (int n = 0; n < count; ++n) {
        LineRecord* line = NewLineRecord();
        if (!lines.empty()) {
            line->prev = lines.back();
            lines.back()->next = line;
        }
        lines.push_back(line);
    }
    // The front record has none before it, so its number becomes 1.
    Renumber(lines.front(), false);
    return lines;
}

TEST_F(LineStore, FreeChainFromMiddleWithFromFirst) {
    ed.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = ed.Heap->TotalFree();
    std::vector<LineRecord*> chain = BuildChain(5);
    EXPECT_LT(ed.Heap->TotalFree(), empty);
    // With true the run starts at the head of the chain, whatever record is passed: the first two
    // records go back as well.
    FreeChain(true, chain[2], chain[4]);
    EXPECT_EQ(ed.Heap->TotalFree(), empty);
}

TEST_F(LineStore, FreeChainStopsAtLast) {
    ed.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = ed.Heap->TotalFree();
    std::vector<LineRecord*> one = BuildChain(1);
    // The cost of one record is measured on this heap, so the test doesn't depend on the record's
    // size or on rounding.
    size_t perLine = empty - ed.Heap->TotalFree();
    FreeChain(false, one[0], one[0]);
    std::vector<LineRecord*> chain = BuildChain(5);
    // With false the run is exactly records 2 to 4, which leaves the first and the fifth
    // allocated.
    FreeChain(false, chain[1], chain[3]);
    EXPECT_EQ(ed.Heap->TotalFree(), empty - 2 * perLine);
    EXPECT_EQ(chain[4]->number, 5) << "records outside the run are untouched";
}

// A chain whose records stand one after another goes back as one piece: with
// a block held below it, the free memory behind that block is whole again;
// with one held above, the chain's place is one free piece.
TEST_F(LineStore, FreeChainGivesBackRecordsOneAfterAnotherAsOnePiece) {
    ed.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = ed.Heap->TotalFree();
    void* below = ed.Heap->Allocate(64);
    std::vector<LineRecord*> chain = BuildChain(5);
    FreeChain(true, chain[3], chain[4]);
    // Only the 64 bytes below are still held, and the five records have merged with the free
    // memory behind them.
    EXPECT_EQ(ed.Heap->LargestFree(), empty - 64);

    chain = BuildChain(5);
    // Allocated behind the chain, this block keeps the freed records from merging with the rest of
    // the heap.
    void* above = ed.Heap->Allocate(64);
    FreeChain(true, chain[0], chain[4]);
    EXPECT_EQ(ed.Heap->TotalFree(), empty - 128);
    // Asking for five records' worth and getting the first record's address proves that the hole
    // is one piece.
    void* piece = ed.Heap->Allocate(5 * WorkSpace::Footprint(LineBlockSize()));
    EXPECT_EQ(piece, chain[0]);
    ed.Heap->Free(above, 64);
    ed.Heap->Free(below, 64);
}

// Records with others between them are given back one by one, all of them.
TEST_F(LineStore, FreeChainOfScatteredRecords) {
    ed.Heap = std::make_unique<WorkSpace>(1 << 20);
    size_t empty = ed.Heap->TotalFree();
    std::vector<LineRecord*> spaced = BuildChain(3);
    void* between = ed.Heap->Allocate(64);
    std::vector<LineRecord*> more = BuildChain(2);
    // Links two chains by hand so that the run passes over the 64 byte block, which does not
    // belong to it.
    spaced.back()->next = more.front();
    more.front()->prev = spaced.back();
    // Starts at the last record, so all five are freed only if the head is really searched for.
    FreeChain(true, more.back(), more.back());
    EXPECT_EQ(ed.Heap->TotalFree(), empty - 64);
    ed.Heap->Free(between, 64);
    EXPECT_EQ(ed.Heap->LargestFree(), empty);
}

// The numbering that waits never points into freed records.
TEST_F(LineStore, FreeChainDropsTheWaitingNumberingWithTheChain) {
    // More lines than are numbered at once, so that part of the numbering is left waiting. The
    // ASSERT below makes sure of it, or the test would prove nothing.
    Load(EagerLines * 2);
    Renumber(FirstLine(ed.Buf.TopLine), false);
    ASSERT_NE(ed.NumberingFrom, nullptr);
    FreeChain(true, ed.Buf.TopLine, ed.Buf.LastLine);
    EXPECT_EQ(ed.NumberingFrom, nullptr);
}

TEST_F(LineStore, CanAllocateLineWithRoom) {
    Load(2);
    size_t free = ed.Heap->TotalFree();
    EXPECT_TRUE(CanAllocateLine(1));
    EXPECT_EQ(ed.Heap->TotalFree(), free) << "the probe is given back";
    EXPECT_TRUE(s.pc.Tones().empty());
}

// What CanAllocateLine shows for each kind when there is no room for a line.
struct NoRoomCase {
    int kind;
    std::string text;  // empty: no box at all
    friend void PrintTo(const NoRoomCase& c, std::ostream* out) { *out << "kind " << c.kind; }
};

class LineStoreNoRoom : public LineStore, public ::testing::WithParamInterface<NoRoomCase> {};

// A heap that holds the ReserveBlock and not one line record beside it.
void ReserveOnlyHeap() {
    // Tries sizes upwards from the block's own and stops at the first that can hold it, so next to
    // nothing is left over.
    size_t bytes = ReserveBlockSize;
    while (!WorkSpace(bytes).Allocate(ReserveBlockSize)) ++bytes;
    // The save stack and the reserve pointer are reset before the heap is replaced, so neither
    // carries anything over from the old one. TakeReserveBlock needs the new heap in place.
    ed.SaveStack = ScreenSaveStack{};
    ed.ReserveBlock = nullptr;
    ed.Heap = std::make_unique<WorkSpace>(bytes);
    TakeReserveBlock();
}

TEST_P(LineStoreNoRoom, ReportsByKind) {
    Load(2);
    std::unique_ptr<WorkSpace> loaded = std::move(ed.Heap);  // keeps the loaded lines alive
    ReserveOnlyHeap();
    ASSERT_NE(ed.ReserveBlock, nullptr);
    // States the precondition: the free memory left beside the reserve is too small for one
    // record.
    ASSERT_LT(ed.Heap->LargestFree(), LineBlockSize());
    const std::string& text = GetParam().text;
    if (text.empty()) {
        EXPECT_FALSE(CanAllocateLine(GetParam().kind));
        EXPECT_TRUE(s.pc.Tones().empty());
    } else {
        EXPECT_THROW(CanAllocateLine(GetParam().kind), KeyScriptEnded) << "the box waits for Esc";
        // The text is centred on the box: 32 characters start in column 42 - 16 = 26.
        EXPECT_EQ(s.pc.Text(42 - static_cast<int>(text.size()) / 2, 8, text.size()), text);
        // The first call was broken off by the exception with its box still open, so the second
        // one starts on a fresh heap.
        ReserveOnlyHeap();
        s.pc.AddKeys("<Enter> <Esc>");
        EXPECT_FALSE(CanAllocateLine(GetParam().kind));
        // Both keys were read: Enter did not close the box and Esc did.
        EXPECT_EQ(s.pc.PendingKeys(), 0u);
    }
    // Resets what refers to the small heap before that heap is destroyed by the assignment below.
    ed.SaveStack = ScreenSaveStack{};
    ed.ReserveBlock = nullptr;
    ed.Heap = std::move(loaded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineStoreNoRoom,
                         ::testing::Values(NoRoomCase{1, "Memory Full-Function Terminated!"},
                                           NoRoomCase{2, "Memory full -- editing partial file!"},
                                           NoRoomCase{3, ""}));

TEST_F(LineStore, ClearBlockMarks) {
    Load(3);
    ed.Block.StartLine = ed.Block.EndLine = ed.Buf.TopLine;
    ed.Block.StartColumn = 2;
    ed.Block.EndColumn = 3;
    ed.Block.StartFile = ed.Buf.FileName;
    ed.Buf.BlockMarked = true;
    // Clears the lines, the columns and the buffer's flag together.
    ClearBlockMarks();
    EXPECT_EQ(ed.Block.StartLine, nullptr);
    EXPECT_EQ(ed.Block.EndLine, nullptr);
    EXPECT_EQ(ed.Block.StartColumn, 0);
    EXPECT_EQ(ed.Block.EndColumn, 0);
    EXPECT_FALSE(ed.Buf.BlockMarked);
    EXPECT_EQ(ed.Block.StartFile, ed.Buf.FileName) << "the names stay";
}

}  // namespace
}  // namespace morvane
