#include "text/numbering.h"

namespace morvane {

namespace {

void AllNumbered(LineNumbering& n) {
    n.NumbersStaleFrom = nullptr;
    n.InsertedSinceNumbered = n.DeletedSinceNumbered = 0;
}

// After a change before the stale records, those from next on are; false
// when there are none, so that every number is right.
bool StaleFrom(LineNumbering& n, LineRecord* next) {
    n.NumbersStaleFrom = next;
    if (!next) AllNumbered(n);
    return next != nullptr;
}

// The true number of the first stale record: the one before it holds its own.
int32_t StaleBase(const LineNumbering& n) {
    const LineRecord* stale = n.NumbersStaleFrom;
    return stale->prev ? stale->prev->number + 1 : 1;
}

// A line's true number, and whether it now stands before the first stale record.
struct Placed {
    bool beforeStale;  // its stored number is its true one
    int32_t number;    // its true number
};

// The stale records from the first on take their numbers, lines of them at most.
void NumberOn(LineNumbering& n, int32_t lines) {
    LineRecord* line = n.NumbersStaleFrom;
    for (int32_t number = StaleBase(n); line && lines > 0; line = line->next, --lines) line->number = number++;
    if (line)
        n.NumbersStaleFrom = line;
    else
        AllNumbered(n);
}

// Three walks go in step until one of them tells: back from the first stale
// record as far as the line could stand before it, on from that record
// numbering, and on from the line to the chain's end, counting. None goes
// further than the nearest of those places.
Placed PlaceAmongStale(LineNumbering& n, const LineRecord* line) {
    int32_t base = StaleBase(n);
    int32_t stored = line->number;
    // A record k before the stale ones holds base - k.
    const LineRecord* back = stored < base ? n.NumbersStaleFrom->prev.get() : nullptr;
    int32_t backSteps = base - stored - 1;
    LineRecord* ahead = n.NumbersStaleFrom;
    int32_t number = base;  // ahead's true number
    const LineRecord* tail = line;
    int32_t toEnd = 0;
    auto settle = [&](Placed placed) {
        n.NumbersStaleFrom = ahead;
        if (!ahead) AllNumbered(n);
        return placed;
    };
    for (;;) {
        if (back) {
            if (back == line) return settle({true, stored});
            back = backSteps-- > 0 ? back->prev.get() : nullptr;
        }
        // All numbered without meeting it: it stood before them.
        if (!ahead) return settle({true, stored});
        ahead->number = number++;
        bool met = ahead == line;
        ahead = ahead->next;
        if (met) return settle({true, number - 1});
        if (!tail->next) {
            int32_t counted = n.LineCount - toEnd;
            return settle({counted < number, counted});
        }
        tail = tail->next;
        ++toEnd;
    }
}

Placed Place(LineNumbering& n, const LineRecord* line) {
    if (!n.NumbersStaleFrom) return {true, line->number};
    if (line->number < StaleBase(n) - n.InsertedSinceNumbered) return {true, line->number};
    return PlaceAmongStale(n, line);
}

}  // namespace

int32_t LineNumber(FileBuffer& buffer, const LineRecord* line) { return Place(buffer.Numbers, line).number; }

bool LineBefore(FileBuffer& buffer, const LineRecord* a, const LineRecord* b) {
    if (a == b) return false;
    const LineNumbering& n = buffer.Numbers;
    if (!n.NumbersStaleFrom) return a->number < b->number;
    // Each true number lies within [stored - deleted, stored + inserted].
    int64_t inserted = n.InsertedSinceNumbered, deleted = n.DeletedSinceNumbered;
    if (a->number + inserted < b->number - deleted) return true;
    if (b->number + inserted < a->number - deleted) return false;
    int32_t exact = StaleBase(n) - n.InsertedSinceNumbered;
    if (a->number < exact && b->number < exact) return a->number < b->number;
    // Close together: whichever walk on meets the other, or the end, tells.
    for (const LineRecord *fromA = a, *fromB = b;;) {
        fromA = fromA->next;
        if (fromA == b) return true;
        if (!fromA) return false;
        fromB = fromB->next;
        if (fromB == a) return false;
        if (!fromB) return true;
    }
}

void ChainNumbered(FileBuffer& buffer, const LineRecord* last) {
    LinesChanged(buffer);  // a whole new text
    buffer.Numbers = LineNumbering{};
    buffer.Numbers.LineCount = last->number;
}

void LinesInserting(FileBuffer& buffer, const LineRecord* line, LineRecord* fresh, LineRecord* freshLast,
                    int32_t count) {
    LineNumbering& n = buffer.Numbers;
    Placed at = Place(n, line);
    int32_t number = at.number;
    for (LineRecord* l = fresh;; l = l->next) {
        l->number = ++number;
        if (l == freshLast) break;
    }
    n.LineCount += count;
    // Everything from the line after the new ones on is off by them now.
    if (at.beforeStale && !StaleFrom(n, line->next)) return;
    n.InsertedSinceNumbered += count;
}

void LinesRemoving(FileBuffer& buffer, const LineRecord* first, const LineRecord* last, int32_t count) {
    LineNumbering& n = buffer.Numbers;
    Placed at = Place(n, first);
    n.LineCount -= count;
    if (at.beforeStale && !StaleFrom(n, last->next)) return;
    n.DeletedSinceNumbered += count;
}

bool NumberAhead(FileBuffer& buffer, int32_t lines) {
    LineNumbering& n = buffer.Numbers;
    if (!n.NumbersStaleFrom) return false;
    NumberOn(n, lines);
    return n.NumbersStaleFrom != nullptr;
}

}  // namespace morvane
