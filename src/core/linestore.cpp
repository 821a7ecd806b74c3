#include "core/linestore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ui/screen.h"

namespace morvane {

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

void FreeLineRecord(LineRecord* line) {
    // The numbering that waits goes on from the line that follows this one.
    if (line == ed.NumberingFrom) ed.NumberingFrom = line->next;
    tk.Heap->Free(line, LineBlockSize());
}

bool HasRoomForLine() {
    void* probe = tk.Heap->Allocate(LineBlockSize());
    if (probe) tk.Heap->Free(probe, LineBlockSize());
    return probe != nullptr;
}

void InsertLineAfter() {
    LineRecord* current = ed.Buf.CurLine;
    LineRecord* line = NewLineRecord();
    line->prev = current;
    line->next = current->next;
    if (current->next)
        current->next->prev = line;
    else
        ed.Buf.LastLine = line;
    current->next = line;
    ed.Buf.CurLine = line;
}

void Renumber(LineRecord* start, ChainStart from) {
    CompleteNumbering();
    LineRecord* line = from == ChainStart::AtFirstLine ? FirstLine(start) : start;
    int32_t number = line->prev ? line->prev->number + 1 : 1;
    for (int n = 0; line && n < EagerLines; ++n, line = line->next) line->number = number++;
    ed.NumberingFrom = line;
}

void CompleteNumbering() {
    LineRecord* line = ed.NumberingFrom;
    if (!line) return;
    ed.NumberingFrom = nullptr;
    for (int32_t number = line->prev->number + 1; line; line = line->next) line->number = number++;
}

LineRecord* DeleteLine(LineRecord* line) {
    FileBuffer& b = ed.Buf;
    LineRecord* result;
    if (!line->prev && !line->next) {
        line->length = 0;
        result = line;
    } else if (!line->prev) {
        LineRecord* following = line->next;
        following->prev = nullptr;
        following->number = 1;
        b.TopLine = following;
        if (b.CurLine == line) b.CurLine = following;
        FreeLineRecord(line);
        Renumber(following, ChainStart::AtLine);
        result = following;
    } else {
        if (line == b.LastLine && line == b.CurLine) {
            if (b.TopLine->number > 1)
                b.TopLine = b.TopLine->prev;
            else
                GotoXY(WhereX(), WhereY() - 1);
        }
        LineRecord* previous = line->prev;
        if (line->next) {
            previous->next = line->next;
            line->next->prev = previous;
            if (b.TopLine == line) b.TopLine = line->next;
            result = line->next;
        } else {
            previous->next = nullptr;
            b.LastLine = previous;
            if (b.TopLine == line) b.TopLine = previous;
            result = previous;
        }
        if (b.CurLine == line) b.CurLine = result;
        FreeLineRecord(line);
        Renumber(previous, ChainStart::AtLine);
    }
    return result;
}

namespace {

constexpr int FreeingLookAhead = 32;  // records; the walk only reads links

// Records taken one after another stand a footprint apart; distinct records
// that span no more than count footprints fill that span without a gap.
bool OnePiece(const LineRecord* lowest, const LineRecord* highest, size_t count) {
    auto span = static_cast<size_t>(reinterpret_cast<const uint8_t*>(highest) -
                                    reinterpret_cast<const uint8_t*>(lowest));
    return span == (count - 1) * WorkSpace::Footprint(LineBlockSize());
}

}  // namespace

void FreeChain(ChainStart from, LineRecord* first, LineRecord* last) {
    if (!first) return;
    LineRecord* start = from == ChainStart::AtFirstLine ? FirstLine(first) : first;
    LineRecord *lowest = start, *highest = start, *end = start;
    size_t count = 0;
    bool numbering = false;  // the numbering that waits starts among them
    std::ptrdiff_t ahead = PrefetchDistance(WalkDirection::Forward, FreeingLookAhead);
    for (LineRecord* line = start; line; line = line->next) {
        PrefetchAhead(line, ahead, RecordPart::Links);
        ++count;
        lowest = std::min(lowest, line);
        highest = std::max(highest, line);
        numbering |= line == ed.NumberingFrom;
        end = line;
        if (line == last) break;
    }
    if (!OnePiece(lowest, highest, count)) {
        for (LineRecord* line = start; line != end;) {
            LineRecord* next = line->next;
            FreeLineRecord(line);
            line = next;
        }
        FreeLineRecord(end);
        return;
    }
    // A whole file loaded at once goes back as one piece.
    if (numbering) ed.NumberingFrom = end->next;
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
