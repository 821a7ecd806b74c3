/*
 * Takes line records from the toolkit's heap, chains them in both directions and gives them back.
 * LinkAfter and UnlinkLines report a run to the numbering before changing its links, and keep the
 * active buffer's LastLine right. DeleteLine moves the window and cursor lines off a record,
 * unlinks it, then frees it. FreeChain only returns memory, so neighbours and buffer fields stay
 * as they were.
 */
#include "core/linestore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/numbering.h"
#include "ui/screen.h"

namespace morvane {

// The size follows LineLength, so a record must be freed under the same LineLength it was taken
// with.
size_t LineBlockSize() {
    return offsetof(LineRecord, characters) + static_cast<size_t>(ed.LineLength);
}

LineRecord* NewLineRecord() {
    auto* line = static_cast<LineRecord*>(tk.Heap->Allocate(LineBlockSize()));
    if (line) {
        line->number = 1;
        line->next = line->prev = nullptr;
        line->length = 0;
    }
    return line;
}

void FreeLineRecord(LineRecord* line) { tk.Heap->Free(line, LineBlockSize()); }

// Takes a block and gives it straight back, so a true answer reserves nothing.
bool HasRoomForLine() {
    void* probe = tk.Heap->Allocate(LineBlockSize());
    if (probe) tk.Heap->Free(probe, LineBlockSize());
    return probe != nullptr;
}

void InsertLineAfter() {
    LineRecord* line = NewLineRecord();
    LinkAfter(ed.Buf.CurLine, line, line, 1);
    ed.Buf.CurLine = line;
}

void LinkAfter(LineRecord* line, LineRecord* first, LineRecord* last, int32_t count) {
    LinesInserting(ed.Buf, line, first, last, count);
    LineRecord* after = line->next;
    first->prev = line;
    line->next = first;
    last->next = after;
    if (after)
        after->prev = last;
    else
        ed.Buf.LastLine = last;
}

void UnlinkLines(LineRecord* first, LineRecord* last, int32_t count) {
    LinesRemoving(ed.Buf, first, last, count);
    LineRecord* before = first->prev;
    LineRecord* after = last->next;
    if (before)
        before->next = after;
    else
        after->prev = nullptr;
    if (after)
        after->prev = before;
    else
        ed.Buf.LastLine = before;
    first->prev = last->next = nullptr;
}

LineRecord* DeleteLine(LineRecord* line) {
    FileBuffer& b = ed.Buf;
    // A sole line is emptied and kept, so the chain keeps at least one record.
    if (!line->prev && !line->next) {
        line->length = 0;
        return line;
    }
    LineRecord* previous = line->prev;
    LineRecord* result = line->next ? line->next.get() : previous;
    if (!previous) {
        b.TopLine = result;
    } else {
        // The cursor line is about to become the previous one. The window shows one more line
        // above to keep the cursor's row, or, at the top of the file, the cursor goes up a row.
        if (line == b.LastLine && line == b.CurLine) {
            if (b.TopLine->prev)
                b.TopLine = b.TopLine->prev;
            else
                GotoXY(WhereX(), WhereY() - 1);
        }
        if (b.TopLine == line) b.TopLine = result;
    }
    if (b.CurLine == line) b.CurLine = result;
    UnlinkLines(line, line, 1);
    FreeLineRecord(line);
    return result;
}

namespace {

constexpr int FreeingLookAhead = 32;  // records; the walk only reads links

// Records taken one after another stand a footprint apart; distinct records
// that span no more than count footprints fill that span without a gap.
bool OnePiece(const LineRecord* lowest, const LineRecord* highest, size_t count) {
    auto span = static_cast<size_t>(reinterpret_cast<const uint8_t*>(highest) -
                                    reinterpret_cast<const uint8_t*>(lowest));
    // The span runs from start to start, hence count - 1: with a footprint of 100, three adjoining
    // records span 200.
    return span == (count - 1) * WorkSpace::Footprint(LineBlockSize());
}

}  // namespace

// A null last, or one not met on the way, means freeing to the end of the chain.
void FreeChain(ChainStart from, LineRecord* first, LineRecord* last) {
    if (!first) return;
    LineRecord* start = from == ChainStart::AtFirstLine ? FirstLine(first) : first;
    LineRecord *lowest = start, *highest = start, *end = start;
    size_t count = 0;
    std::ptrdiff_t ahead = PrefetchDistance(WalkDirection::Forward, FreeingLookAhead);
    for (LineRecord* line = start; line; line = line->next) {
        PrefetchAhead(line, ahead, RecordPart::Links);
        ++count;
        lowest = std::min(lowest, line);
        highest = std::max(highest, line);
        end = line;
        if (line == last) break;
    }
    if (!OnePiece(lowest, highest, count)) {
        for (LineRecord* line = start; line != end;) {
            // The link is read first, since the record is gone after the call.
            LineRecord* next = line->next;
            FreeLineRecord(line);
            line = next;
        }
        FreeLineRecord(end);
        return;
    }
    // A whole file loaded at once goes back as one piece.
    tk.Heap->FreeRun(lowest, LineBlockSize(), count);
}

LineRecord* FirstLine(LineRecord* line) {
    while (line->prev) line = line->prev;
    return line;
}

std::ptrdiff_t PrefetchDistance(WalkDirection direction, int records) {
    auto distance = static_cast<std::ptrdiff_t>(WorkSpace::Footprint(LineBlockSize())) * records;
    return direction == WalkDirection::Forward ? distance : -distance;
}

void ClearBlockMarks() {
    ed.Block.StartLine = ed.Block.EndLine = nullptr;
    ed.Block.StartColumn = ed.Block.EndColumn = 0;
    ed.Buf.BlockMarked = false;
}

}  // namespace morvane
