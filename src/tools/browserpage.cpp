/*
 * Pages through a list laid out in rows and moves its highlight by plain arithmetic on entry
 * numbers. FirstPage fixes the page shape, then MoveHighlight and EntryRemoved change F and S. F
 * moves by whole pages, so it stays the first entry of a row.
 */
#include "tools/browserpage.h"

#include <algorithm>

namespace morvane {

namespace {

void Up(BrowserPage& p) {
    int K = p.K, R = p.R, F = p.F, N = p.N;
    int& S = p.S;
    if (S > F + K - 1)
        S -= K;
    else if (S == F)
        S = F + p.P() - 1;
    else
        S += (R - 1) * K - 1;
    // On a short last page the target may not exist: with 7 entries, 3 by 3, Up from 1 aims at 9
    // and steps back a row to 6.
    if (R > 1)
        while (S > N) S -= K;
    else
        while (S > N + K) S -= K;
    while (S > N) S -= 1;
    if (S < F) S = F;
}

// The last row leads to the top of the next column, and so does a gap: with 7 entries, 3 by 3,
// Down from 5 aims at 8, and 8 % 3 + 1 gives 3.
void Down(BrowserPage& p) {
    int K = p.K, F = p.F;
    int& S = p.S;
    if (S == F + p.P() - 1)
        S = F;
    else if (S + K >= F + p.P())
        S -= (p.R - 1) * K - 1;
    else
        S += K;
    while (S > p.N) S = S % K + F;
}

void Left(BrowserPage& p) {
    if (p.S != p.F)
        p.S -= 1;
    else
        p.S = p.F + p.P() > p.N ? p.N : p.F + p.P() - 1;
}

void Right(BrowserPage& p) { p.S = p.S == p.N || p.S == p.F + p.P() - 1 ? p.F : p.S + 1; }

void PageUp(BrowserPage& p) {
    if (p.F - 1 - p.P() >= 0)
        p.F -= p.P();
    else
        while (p.F - 1 + p.P() < p.N) p.F += p.P();
    p.S = p.F;
}

void PageDown(BrowserPage& p) {
    p.F = p.MoreFollow() ? p.F + p.P() : 1;
    p.S = p.F;
}

}  // namespace

ScreenRect ListBox(int columns, int rows) {
    int left = (5 - columns) / 2 * CellWidth + 1;
    return ScreenRect{left, 3, ScreenColumns - left, rows + 6};
}

int BrowserColumns(int dirColumns) {
    if (dirColumns >= 5) return 5;
    if (dirColumns >= 3) return 3;
    return 1;
}

BrowserPage FirstPage(int count, int dirColumns, int dirRows) {
    int K = BrowserColumns(dirColumns);
    int rows = std::clamp(dirRows, 1, MaxBrowserRows);
    return BrowserPage{count, K, std::min((count + K - 1) / K, rows)};
}

void MoveHighlight(BrowserPage& page, PageMove move) {
    switch (move) {
        case PageMove::Up: Up(page); break;
        case PageMove::Down: Down(page); break;
        case PageMove::Left: Left(page); break;
        case PageMove::Right: Right(page); break;
        case PageMove::PageUp: PageUp(page); break;
        case PageMove::PageDown: PageDown(page); break;
    }
}

void EntryRemoved(BrowserPage& page) {
    page.N -= 1;
    if (page.S > page.N) page.S -= 1;
    if (page.F > page.N) page.F -= page.P();
}

}  // namespace morvane
