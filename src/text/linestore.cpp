/*
 * Takes line records from the shared work space, links them into a buffer's chain, and unlinks and
 * frees them. LinkAfter and UnlinkLines change the links and tell the revision count, the
 * numbering and the recording. Neither moves TopLine or CurLine or frees memory, so lines are
 * removed in a fixed order: move those two off them, unlink, then free, as DeleteLine does.
 */
#include "text/linestore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/numbering.h"
#include "text/recording.h"

namespace morvane {

// Allocating and freeing must name the same size, which holds because LineLength is fixed for the
// run.
size_t LineBlockSize(const TextSpace& space) {
    return offsetof(LineRecord, characters) + static_cast<size_t>(space.LineLength);
}

LineRecord* NewLineRecord(TextSpace& space) {
    auto* line = static_cast<LineRecord*>((*space.Heap)->Allocate(LineBlockSize(space)));
    if (line) {
        line->number = 1;
        line->next = line->prev = nullptr;
        line->length = 0;
        line->SetEnd(LineEnd::Lf);
    }
    return line;
}

void FreeLineRecord(TextSpace& space, LineRecord* line) { (*space.Heap)->Free(line, LineBlockSize(space)); }

// Takes a record and gives it back at once, so the answer holds only until the next allocation.
bool HasRoomForLine(TextSpace& space) {
    void* probe = (*space.Heap)->Allocate(LineBlockSize(space));
    if (probe) (*space.Heap)->Free(probe, LineBlockSize(space));
    return probe != nullptr;
}

void InsertLineAfter(FileBuffer& buffer, LineBreak made) {
    LineRecord* before = buffer.CurLine;
    LineRecord* line = NewLineRecord(*buffer.Space);
    line->SetEnd(before->End());  // a line split off keeps the end of the one it came from
    // The new record is not linked yet, so the run is still read as it was before the split. When
    // before is Soft in a run that closes with Lf, a hard break gives it Lf, while the new line
    // keeps the Soft.
    SetLineEnd(buffer, before, made == LineBreak::Soft ? LineEnd::Soft : LineEndOfRun(before));
    LinkAfter(buffer, before, line, line, 1);
    buffer.CurLine = line;
}

LineRecord* LastOfRun(LineRecord* line) {
    while (line->End() == LineEnd::Soft && line->next) line = line->next;
    return line;
}

LineRecord* FirstOfRun(LineRecord* line) {
    while (line->prev && line->prev->End() == LineEnd::Soft) line = line->prev;
    return line;
}

LineEnd LineEndOfRun(LineRecord* line) {
    LineEnd end = LastOfRun(line)->End();
    // A chain may stop on a Soft line; a hard break then takes Lf.
    return end == LineEnd::Soft ? LineEnd::Lf : end;
}

void SetLineEnd(FileBuffer& buffer, LineRecord* line, LineEnd end) {
    if (line->End() == end) return;
    LineChange change(buffer, line, line->length + 1);
    line->SetEnd(end);
    change.Record();
}

void LinkAfter(FileBuffer& buffer, LineRecord* line, LineRecord* first, LineRecord* last, int32_t count) {
    LinesChanged(buffer);
    // The numbering is told while the old links stand, the recording once the new lines are in the
    // chain. The lines from first to last must already be linked to each other and number count.
    LinesInserting(buffer, line, first, last, count);
    LineRecord* after = line->next;
    first->prev = line;
    line->next = first;
    last->next = after;
    if (after)
        after->prev = last;
    else
        buffer.LastLine = last;
    RecordLinesInserted(buffer, first, last, count);
}

void UnlinkLines(FileBuffer& buffer, LineRecord* first, LineRecord* last, int32_t count) {
    RecordLinesRemoving(buffer, first, count);
    LinesChanged(buffer);
    LinesRemoving(buffer, first, last, count);
    // At least one line must stay in the chain, before or after the piece; DeleteLine therefore
    // empties a sole line instead of unlinking it.
    LineRecord* before = first->prev;
    LineRecord* after = last->next;
    if (before)
        before->next = after;
    else
        after->prev = nullptr;
    if (after)
        after->prev = before;
    else
        buffer.LastLine = before;
    // With both outer links cut, a walk along the piece cannot run back into the chain.
    first->prev = last->next = nullptr;
}

LineRecord* DeleteLine(FileBuffer& b, LineRecord* line) {
    if (!line->prev && !line->next) {
        LinesChanged(b);
        LineChange emptied(b, line, 1);
        line->length = 0;
        emptied.Record();
        return line;
    }
    LineRecord* previous = line->prev;
    LineRecord* result = line->next ? line->next.get() : previous;
    if (!previous) {
        // The window goes to the new first line even when its top stood further down.
        b.TopLine = result;
    } else {
        // The last line going from under the cursor: the window keeps its last
        // row filled when it can.
        if (line == b.LastLine && line == b.CurLine && b.TopLine->prev) b.TopLine = b.TopLine->prev;
        if (b.TopLine == line) b.TopLine = result;
    }
    if (b.CurLine == line) b.CurLine = result;
    UnlinkLines(b, line, line, 1);
    FreeLineRecord(*b.Space, line);
    return result;
}

namespace {

constexpr int FreeingLookAhead = 32;  // records; the walk only reads links

// Records taken one after another stand a footprint apart; distinct records
// that span no more than count footprints fill that span without a gap.
bool OnePiece(const TextSpace& space, const LineRecord* lowest, const LineRecord* highest, size_t count) {
    // Three records in one piece, a footprint F apart, span 2F from lowest to highest; with one
    // foreign record among them the span is 3F and the test fails.
    auto span = static_cast<size_t>(reinterpret_cast<const uint8_t*>(highest) -
                                    reinterpret_cast<const uint8_t*>(lowest));
    return span == (count - 1) * WorkSpace::Footprint(LineBlockSize(space));
}

}  // namespace

void FreeChain(TextSpace& space, ChainStart from, LineRecord* first, LineRecord* last) {
    if (!first) return;
    LineRecord* start = from == ChainStart::AtFirstLine ? FirstLine(first) : first;
    LineRecord *lowest = start, *highest = start, *end = start;
    size_t count = 0;
    std::ptrdiff_t ahead = PrefetchDistance(space, WalkDirection::Forward, FreeingLookAhead);
    // This walk frees nothing: it measures the piece and finds its end, which is the chain's last
    // line when last is null.
    for (LineRecord* line = start; line; line = line->next) {
        PrefetchAhead(line, ahead, RecordPart::Links);
        ++count;
        lowest = std::min(lowest, line);
        highest = std::max(highest, line);
        end = line;
        if (line == last) break;
    }
    if (!OnePiece(space, lowest, highest, count)) {
        for (LineRecord* line = start; line != end;) {
            // The link is read before its record is freed, and end is freed after the loop, so
            // that its own link is not followed.
            LineRecord* next = line->next;
            FreeLineRecord(space, line);
            line = next;
        }
        FreeLineRecord(space, end);
        return;
    }
    // A whole file loaded at once goes back as one piece.
    (*space.Heap)->FreeRun(lowest, LineBlockSize(space), count);
}

LineRecord* FirstLine(LineRecord* line) {
    while (line->prev) line = line->prev;
    return line;
}

std::ptrdiff_t PrefetchDistance(const TextSpace& space, WalkDirection direction, int records) {
    auto distance = static_cast<std::ptrdiff_t>(WorkSpace::Footprint(LineBlockSize(space))) * records;
    return direction == WalkDirection::Forward ? distance : -distance;
}

void ClearBlockMarks(FileBuffer& buffer) {
    // Both buffers share these marks, but BlockMarked is cleared only in the buffer passed.
    BlockMarks& block = buffer.Space->Block;
    block.StartLine = block.EndLine = nullptr;
    block.StartColumn = block.EndColumn = 0;
    buffer.BlockMarked = false;
}

}  // namespace morvane
