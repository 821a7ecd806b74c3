#include "text/numbering.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "text/recording.h"

namespace morvane {

namespace {

// Steps a reader walks either way from a line before it walks from the stale
// point instead: a page and then some, since the window moves a page at most
// between two reads of its lines.
constexpr int32_t NearbyReach = 64;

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

// Whether the line with this true number stands before the stale records.
bool BeforeStale(const LineNumbering& n, int32_t number) { return !n.NumbersStaleFrom || number < StaleBase(n); }

// A stored number below every stale record's lowest possible one is true.
bool StoredHolds(const LineNumbering& n, const LineRecord* line) {
    return !n.NumbersStaleFrom || line->number < StaleBase(n) - n.InsertedSinceNumbered;
}

KnownLine* FindKnown(LineNumbering& n, const LineRecord* line) {
    for (int k = 0; k < n.KnownCount; ++k)
        if (n.Known[k].line == line) return &n.Known[k];
    return nullptr;
}

// The block's ends stay known while they are its ends: an edit there records
// their numbers, wherever the window has gone since they were marked.
struct Pinned {
    const LineRecord* start;  // the block's first line
    const LineRecord* end;    // its last line
};
Pinned PinsOf(const FileBuffer& buffer) { return {buffer.Space->Block.StartLine, buffer.Space->Block.EndLine}; }

// The line goes first among the known ones; the one read longest ago that is
// not pinned makes room.
void Remember(LineNumbering& n, const LineRecord* line, int32_t number, Pinned pins) {
    KnownLine* known = FindKnown(n, line);
    KnownLine* end = n.Known.data() + std::min(n.KnownCount, LineNumbering::KnownMost - 1);
    if (!known && n.KnownCount == LineNumbering::KnownMost)
        while (end > n.Known.data() && (end->line == pins.start || end->line == pins.end)) --end;
    if (known) end = known;
    if (!known) n.KnownCount = std::min(n.KnownCount + 1, LineNumbering::KnownMost);
    std::copy_backward(n.Known.data(), end, end + 1);
    n.Known[0] = {line, number};
}

// Lines put in after the line numbered at: the known lines after it move on.
void KnownInserted(LineNumbering& n, int32_t at, int32_t count) {
    for (int k = 0; k < n.KnownCount; ++k)
        if (n.Known[k].number > at) n.Known[k].number += count;
}

// The lines numbered at and on, count of them, leave the chain, and the
// known lines among them with them; those after them move back.
void KnownRemoved(LineNumbering& n, int32_t at, int32_t count) {
    int kept = 0;
    for (int k = 0; k < n.KnownCount; ++k) {
        KnownLine known = n.Known[k];
        if (known.number >= at && known.number < at + count) continue;
        if (known.number > at) known.number -= count;
        n.Known[kept++] = known;
    }
    n.KnownCount = kept;
}

// What a line tells of its own number, or nothing: from its stored number,
// its place in the chain or the known lines; offset is its distance from the
// line asked for, negative before it.
std::optional<int32_t> Tells(LineNumbering& n, const LineRecord* line, int32_t offset) {
    if (const KnownLine* known = FindKnown(n, line)) return known->number - offset;
    if (line == n.NumbersStaleFrom) return StaleBase(n) - offset;
    if (StoredHolds(n, line)) return line->number - offset;
    if (!line->prev) return 1 - offset;
    if (!line->next) return n.LineCount - offset;
    return std::nullopt;
}

// Two walks from the line, back and on, NearbyReach steps at most, until a
// line tells its number.
std::optional<int32_t> NumberNearby(LineNumbering& n, const LineRecord* line) {
    const LineRecord* back = line;
    const LineRecord* ahead = line->next;
    for (int32_t steps = 0; steps <= NearbyReach && (back || ahead); ++steps) {
        if (back) {
            if (std::optional<int32_t> told = Tells(n, back, -steps)) return told;
            back = back->prev;
        }
        if (ahead) {
            if (std::optional<int32_t> told = Tells(n, ahead, steps + 1)) return told;
            ahead = ahead->next;
        }
    }
    return std::nullopt;
}

// Three walks go in step until one of them tells: back from the first stale
// record as far as the line could stand before it, on from that record
// numbering, and on from the line to the chain's end, counting. None goes
// further than the nearest of those places.
int32_t NumberAmongStale(LineNumbering& n, const LineRecord* line) {
    int32_t base = StaleBase(n);
    int32_t stored = line->number;
    // A record k before the stale ones holds base - k.
    const LineRecord* back = stored < base ? n.NumbersStaleFrom->prev.get() : nullptr;
    int32_t backSteps = base - stored - 1;
    LineRecord* ahead = n.NumbersStaleFrom;
    int32_t number = base;  // ahead's true number
    const LineRecord* tail = line;
    int32_t toEnd = 0;
    auto settle = [&](int32_t found) {
        n.NumbersStaleFrom = ahead;
        if (!ahead) AllNumbered(n);
        return found;
    };
    for (;;) {
        if (back) {
            if (back == line) return settle(stored);
            back = backSteps-- > 0 ? back->prev.get() : nullptr;
        }
        // All numbered without meeting it: it stood before them.
        if (!ahead) return settle(stored);
        ahead->number = number++;
        bool met = ahead == line;
        ahead = ahead->next;
        if (met) return settle(number - 1);
        if (!tail->next) return settle(n.LineCount - toEnd);
        tail = tail->next;
        ++toEnd;
    }
}

// Which lines a reading keeps among the known ones.
enum class Keep {
    Always,      // the line read: the window's lines
    WhenWalked,  // only a line that cost a long walk
};

// The number when the line tells it or one a few steps from it does.
std::optional<int32_t> CheapNumber(LineNumbering& n, const LineRecord* line) {
    if (StoredHolds(n, line)) return line->number;
    return NumberNearby(n, line);
}

int32_t Number(FileBuffer& buffer, const LineRecord* line, Keep keep) {
    LineNumbering& n = buffer.Numbers;
    std::optional<int32_t> number = CheapNumber(n, line);
    bool walked = !number;
    if (walked) number = NumberAmongStale(n, line);
    if (keep == Keep::Always || walked) Remember(n, line, *number, PinsOf(buffer));
    return *number;
}

}  // namespace

int32_t LineNumber(FileBuffer& buffer, const LineRecord* line) { return Number(buffer, line, Keep::Always); }

bool LineBefore(FileBuffer& buffer, const LineRecord* a, const LineRecord* b) {
    if (a == b) return false;
    LineNumbering& n = buffer.Numbers;
    if (!n.NumbersStaleFrom) return a->number < b->number;
    // Each true number lies within [stored - deleted, stored + inserted].
    int64_t inserted = n.InsertedSinceNumbered, deleted = n.DeletedSinceNumbered;
    if (a->number + inserted < b->number - deleted) return true;
    if (b->number + inserted < a->number - deleted) return false;
    std::optional<int32_t> numberA = CheapNumber(n, a), numberB = CheapNumber(n, b);
    if (numberA && numberB) return *numberA < *numberB;
    // Far from known lines: whichever walk on meets the other, or the end, tells.
    for (const LineRecord *fromA = a, *fromB = b;;) {
        fromA = fromA->next;
        if (fromA == b) return true;
        if (!fromA) return false;
        fromB = fromB->next;
        if (fromB == a) return false;
        if (!fromB) return true;
    }
}

LineRecord* LineAt(FileBuffer& buffer, int32_t number) {
    LineRecord* line = buffer.LastLine;
    int32_t at = buffer.Numbers.LineCount;
    for (LineRecord* start : {buffer.CurLine, buffer.TopLine}) {
        int32_t startAt = LineNumber(buffer, start);
        if (std::abs(startAt - number) < std::abs(at - number)) line = start, at = startAt;
    }
    for (; at < number && line->next; ++at) line = line->next;
    for (; at > number && line->prev; --at) line = line->prev;
    Remember(buffer.Numbers, line, at, PinsOf(buffer));
    return line;
}

void LineReached(FileBuffer& buffer, const LineRecord* from, int32_t steps, const LineRecord* line) {
    Remember(buffer.Numbers, line, LineNumber(buffer, from) + steps, PinsOf(buffer));
}

void WindowLinesKnown(FileBuffer& buffer) {
    LineNumber(buffer, buffer.TopLine);
    LineNumber(buffer, buffer.CurLine);
}

void ChainNumbered(FileBuffer& buffer, const LineRecord* last) {
    LinesChanged(buffer);  // a whole new text
    TextReplaced(buffer);
    buffer.Numbers = LineNumbering{};
    buffer.Numbers.LineCount = last->number;
}

void LinesInserting(FileBuffer& buffer, const LineRecord* line, LineRecord* fresh, LineRecord* freshLast,
                    int32_t count) {
    LineNumbering& n = buffer.Numbers;
    int32_t at = Number(buffer, line, Keep::WhenWalked);
    int32_t number = at;
    for (LineRecord* l = fresh;; l = l->next) {
        l->number = ++number;
        if (l == freshLast) break;
    }
    n.LineCount += count;
    KnownInserted(n, at, count);
    // Everything from the line after the new ones on is off by them now.
    if (BeforeStale(n, at) && !StaleFrom(n, line->next)) return;
    n.InsertedSinceNumbered += count;
}

void LinesRemoving(FileBuffer& buffer, const LineRecord* first, const LineRecord* last, int32_t count) {
    LineNumbering& n = buffer.Numbers;
    int32_t at = Number(buffer, first, Keep::WhenWalked);
    n.LineCount -= count;
    KnownRemoved(n, at, count);
    // The window that showed them shows the line before them next.
    if (first->prev) Remember(n, first->prev, at - 1, PinsOf(buffer));
    // From the first stale record on or before them, the lines after them are off.
    bool fromStale = !n.NumbersStaleFrom || at <= StaleBase(n);
    if (fromStale && !StaleFrom(n, last->next)) return;
    n.DeletedSinceNumbered += count;
}

}  // namespace morvane
