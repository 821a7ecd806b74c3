#include "core/linestore.h"

#include <cstddef>

#include "core/window.h"
#include "ui/errorbox.h"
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

bool CanAllocateLine(NoRoomNotice notice) {
    if (void* probe = tk.Heap->Allocate(LineBlockSize())) {
        tk.Heap->Free(probe, LineBlockSize());
        return true;
    }
    if (notice == NoRoomNotice::FunctionTerminated) ErrorBox("Memory Full-Function Terminated!");
    if (notice == NoRoomNotice::PartialFile) ErrorBox("Memory full -- editing partial file!");
    return false;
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
    DrawActiveWindow();
    b.Changed = true;
    return result;
}

void FreeChain(ChainStart from, LineRecord* first, LineRecord* last) {
    LineRecord* line = from == ChainStart::AtFirstLine ? FirstLine(first) : first;
    while (line) {
        LineRecord* next = line->next;
        bool wasLast = line == last;
        FreeLineRecord(line);
        if (wasLast) break;
        line = next;
    }
}

LineRecord* FirstLine(LineRecord* line) {
    while (line->prev) line = line->prev;
    return line;
}

void ClearBlockMarks() {
    ed.Block.StartLine = ed.Block.EndLine = nullptr;
    ed.Block.StartColumn = ed.Block.EndColumn = 0;
    ed.Buf.BlockMarked = false;
}

}  // namespace morvane
