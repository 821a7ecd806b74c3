/*
 * Checks run from the links outward: the chain itself, then the cursor's place in its window, then
 * the cells on the screen. Each check stops at its first mismatch, so later tests can rely on
 * earlier ones having held. All of them read the shared editor state or screen and change nothing.
 */
#include "support/buffer_checks.h"

#include "core/linestore.h"
#include "ui/toolkit.h"

namespace morvane::testing {

namespace {

// A cell past the text holds code 0, a cleared one a blank: both show nothing.
bool SameCell(uint8_t shown, uint8_t expected) {
    return shown == expected || ((shown == 0 || shown == ' ') && (expected == 0 || expected == ' '));
}

}  // namespace

bool InChain(const LineRecord* line, const LineRecord* first) {
    for (const LineRecord* l = first; l; l = l->next)
        if (l == line) return true;
    return false;
}

std::string ChainViolation(const FileBuffer& b, const std::string& which) {
    LineRecord* first = FirstLine(b.TopLine);
    const LineRecord* prev = nullptr;
    int n = 0;
    for (const LineRecord* line = first; line; prev = line, line = line->next) {
        ++n;
        if (n > 1'000'000) return which + " chain does not end";
        if (line->prev != prev) return which + " prev link of line " + std::to_string(n);
        if (line->number != n) return which + " line " + std::to_string(n) + " is numbered " + std::to_string(line->number);
        if (line->length > ed.LineLength) return which + " line " + std::to_string(n) + " is too long";
    }
    if (prev != b.LastLine) return which + " LastLine is not the end of the chain";
    // InChain has no limit of its own; the walk above has already shown that the chain ends.
    if (!InChain(b.CurLine, first)) return which + " CurLine is not in the chain";
    return {};
}

std::string PlaceViolation(const FileBuffer& b, const EditWindow& w, int x, int y, const std::string& which,
                           Widening widening) {
    // The cursor keeps off row Bottom, although ScreenViolation checks the text there too.
    if (y < w.Top || y > w.Bottom - 1) return which + " cursor row " + std::to_string(y) + " outside the window";
    if (x < w.Left + 1 || x > w.Right) return which + " cursor column " + std::to_string(x) + " outside the window";
    const LineRecord* onRow = b.TopLine;
    for (int r = w.Top; r < y && onRow; ++r) onRow = onRow->next;
    if (onRow != b.CurLine) return which + " CurLine is not the line on the cursor's row";
    bool widened = widening == Widening::InVerticalSplit && ed.ScreenMode == ScreenModeKind::VerticalSplit;
    // With LineLength 120 and a Width of 79, HOffset may reach 42: 79 columns from there end at
    // column 120.
    int most = widened ? ed.LineLength : ed.LineLength - w.Width() + 1;
    if (b.HOffset < 1 || b.HOffset > most) return which + " HOffset out of range";
    if (b.HOffsetEnd != b.HOffset + w.Width()) return which + " HOffsetEnd does not follow HOffset";
    if (!widened && x - w.Left + b.HOffset - 1 > ed.LineLength) return which + " cursor right of column LineLength";
    return {};
}

std::string ScreenViolation(const FileBuffer& b, const EditWindow& w, const std::string& which) {
    const LineRecord* line = b.TopLine;
    // Once the chain runs out, line stays null and the remaining rows must be blank.
    for (int row = w.Top; row <= w.Bottom; ++row, line = line ? line->next.get() : nullptr)
        for (int x = w.Left + 1; x <= w.Right; ++x) {
            // Columns count from 1: at HOffset 5, the cell at Left + 3 shows column 7, held in
            // characters[6].
            int column = x - w.Left + b.HOffset - 1;
            uint8_t expected = line && column <= line->length ? line->characters[column - 1] : 0;
            if (!SameCell(Pc().At(x, row).ch, expected))
                return which + " screen cell " + std::to_string(x) + "," + std::to_string(row) +
                       " does not show its text";
        }
    return {};
}

}  // namespace morvane::testing
