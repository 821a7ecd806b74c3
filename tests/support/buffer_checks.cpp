/*
 * Works out from the chain of lines what the buffer and the screen should hold and compares that
 * with what they do hold. The functions named Violation return an empty string when everything
 * agrees, else a text that starts with which and tells the first difference met. ChainViolation
 * tests the links before the numbers, because the number checks follow next until it ends.
 * PlaceViolation and ScreenViolation check the cursor and the visible cells against the window's
 * edges and HOffset.
 */
#include "support/buffer_checks.h"

#include <map>
#include <set>
#include <vector>

#include "text/linestore.h"
#include "text/numbering.h"
#include "ui/toolkit.h"

namespace morvane::testing {

namespace {

// A cell past the text holds code 0, a cleared one a blank: both show nothing.
bool SameCell(uint8_t shown, uint8_t expected) {
    return shown == expected || ((shown == 0 || shown == ' ') && (expected == 0 || expected == ' '));
}

}  // namespace

// Compares records by address, not by text. The walk has no limit of its own, so the chain must
// end; a null line gives false.
bool InChain(const LineRecord* line, const LineRecord* first) {
    for (const LineRecord* l = first; l; l = l->next)
        if (l == line) return true;
    return false;
}

namespace {

// Each known line is a line of the chain, once, and holds its place as its number.
std::string KnownLineViolation(const FileBuffer& b, const std::string& which) {
    const LineNumbering& n = b.Numbers;
    // Comes first because KnownCount bounds the index into Known below.
    if (n.KnownCount < 0 || n.KnownCount > LineNumbering::KnownMost)
        return which + " knows " + std::to_string(n.KnownCount) + " lines";
    std::map<const LineRecord*, int32_t> places;
    int32_t place = 0;
    for (const LineRecord* line = FirstLine(b.TopLine); line; line = line->next) places[line] = ++place;
    std::set<const LineRecord*> seen;
    for (int k = 0; k < n.KnownCount; ++k) {
        const KnownLine& known = n.Known[k];
        auto found = places.find(known.line);
        std::string at = which + " known line " + std::to_string(k) + " (" + std::to_string(known.number) + ")";
        if (found == places.end()) return at + " is not in the chain";
        if (found->second != known.number) return at + " stands at " + std::to_string(found->second);
        if (!seen.insert(known.line).second) return at + " is known twice";
    }
    return {};
}

// The stored numbers keep what the numbering promises of them, read as they
// stand: exact before the first stale record, within the counts of lines put
// in and taken out since everything was numbered anywhere.
std::string StoredNumberViolation(const FileBuffer& b, const std::string& which) {
    const LineNumbering& n = b.Numbers;
    bool stale = false;
    int place = 0;
    for (const LineRecord* line = FirstLine(b.TopLine); line; line = line->next) {
        ++place;
        stale |= line == n.NumbersStaleFrom;
        std::string at = which + " line " + std::to_string(place);
        if (!stale && line->number != place) return at + " stores " + std::to_string(line->number) + " before the stale ones";
        // A line put in further up leaves a stored number one too low, a line taken out one too
        // high. With 2 inserted and 1 deleted, the line at place 10 may store 8 to 11.
        if (line->number < place - n.InsertedSinceNumbered || line->number > place + n.DeletedSinceNumbered)
            return at + " stores " + std::to_string(line->number) + ", beyond the counts of changes";
    }
    if (n.NumbersStaleFrom && !stale) return which + " stale point is not in the chain";
    // A null NumbersStaleFrom means that every stored number is exact, so no change may still be
    // counted.
    if (!n.NumbersStaleFrom && (n.InsertedSinceNumbered || n.DeletedSinceNumbered))
        return which + " counts changes while every number holds";
    if (n.LineCount != place) return which + " counts " + std::to_string(n.LineCount) + " lines of " + std::to_string(place);
    return KnownLineViolation(b, which);
}

// Every line reads its place, asked in an order that starts at the ends and
// works inwards; the stored numbers and the stale point are put back, so that
// the check leaves the buffer as it found it.
std::string ReadNumberViolation(FileBuffer& b, const std::string& which) {
    std::vector<LineRecord*> lines;
    std::vector<int32_t> stored;
    for (LineRecord* line = FirstLine(b.TopLine); line; line = line->next) {
        lines.push_back(line);
        stored.push_back(line->number);
    }
    LineNumbering kept = b.Numbers;
    std::string broken;
    for (size_t low = 0, high = lines.size(); low < high && broken.empty();) {
        // Takes the low end when low + high is odd, else the high end. Five lines are asked in the
        // order 1, 5, 2, 4, 3, so that neighbours are seldom asked in a row and a number cannot
        // simply be carried on from the line before.
        size_t k = (low + high) % 2 ? low++ : --high;
        int32_t number = LineNumber(b, lines[k]);
        if (number != static_cast<int32_t>(k + 1))
            broken = which + " line " + std::to_string(k + 1) + " reads " + std::to_string(number);
    }
    for (size_t k = 0; k < lines.size(); ++k) lines[k]->number = stored[k];
    b.Numbers = kept;
    return broken;
}

}  // namespace

std::string ChainViolation(FileBuffer& b, const std::string& which) {
    LineRecord* first = FirstLine(b.TopLine);
    const LineRecord* prev = nullptr;
    int n = 0;
    for (const LineRecord* line = first; line; prev = line, line = line->next) {
        ++n;
        // Stops a chain that loops back on itself, which would keep this walk and the later ones
        // from ending.
        if (n > 1'000'000) return which + " chain does not end";
        if (line->prev != prev) return which + " prev link of line " + std::to_string(n);
        if (line->length > b.Space->LineLength) return which + " line " + std::to_string(n) + " is too long";
    }
    // prev now holds the last record reached.
    if (prev != b.LastLine) return which + " LastLine is not the end of the chain";
    if (!InChain(b.CurLine, first)) return which + " CurLine is not in the chain";
    if (std::string broken = StoredNumberViolation(b, which); !broken.empty()) return broken;
    return ReadNumberViolation(b, which);
}

std::string PlaceViolation(const FileBuffer& b, const EditWindow& w, int x, int y, const std::string& which,
                           Widening widening) {
    if (y < w.Top || y > w.Bottom - 1) return which + " cursor row " + std::to_string(y) + " outside the window";
    if (x < w.Left + 1 || x > w.Right) return which + " cursor column " + std::to_string(x) + " outside the window";
    const LineRecord* onRow = b.TopLine;
    // Goes down one line for each row between the window's top and the cursor. If the text ends
    // first, onRow is null and differs from CurLine.
    for (int r = w.Top; r < y && onRow; ++r) onRow = onRow->next;
    if (onRow != b.CurLine) return which + " CurLine is not the line on the cursor's row";
    bool widened = widening == Widening::InVerticalSplit && ed.ScreenMode == ScreenModeKind::VerticalSplit;
    // Normally the window may not show columns right of LineLength: with 160 and a width of 80,
    // HOffset ends at 81. A widened window in a vertical split may start at any column up to
    // LineLength.
    int most = widened ? ed.Text.LineLength : ed.Text.LineLength - w.Width() + 1;
    if (b.HOffset < 1 || b.HOffset > most) return which + " HOffset out of range";
    // HOffsetEnd is one past the last visible column: offset 1 and width 80 give 81.
    if (b.HOffsetEnd != b.HOffset + w.Width()) return which + " HOffsetEnd does not follow HOffset";
    if (!widened && x - w.Left + b.HOffset - 1 > ed.Text.LineLength) return which + " cursor right of column LineLength";
    return {};
}

std::string ScreenViolation(const FileBuffer& b, const EditWindow& w, const std::string& which) {
    const LineRecord* line = b.TopLine;
    // Below the last line, line stays null, so the remaining rows are still checked and must be
    // blank.
    for (int row = w.Top; row <= w.Bottom; ++row, line = line ? line->next.get() : nullptr)
        for (int x = w.Left + 1; x <= w.Right; ++x) {
            // HOffset is the text column shown at Left + 1. With Left 0 and HOffset 10, x = 3
            // shows column 12, which is characters[11].
            int column = x - w.Left + b.HOffset - 1;
            uint8_t expected = line && column <= line->length ? line->characters[column - 1] : 0;
            if (!SameCell(Pc().At(x, row).ch, expected))
                return which + " screen cell " + std::to_string(x) + "," + std::to_string(row) +
                       " does not show its text";
        }
    return {};
}

}  // namespace morvane::testing
