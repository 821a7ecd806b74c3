// The directory browser's pages and its highlight: which entries a page
// shows and where each key moves the highlight. Entries count from 1.
#pragma once

#include "ui/toolkit.h"

namespace morvane {

constexpr int MaxBrowserRows = 17;  // the box ends above the status rows
constexpr int CellWidth = 15;       // columns of one entry on a page

// Entries per row as drawn: 1, 3 or 5; 2 and 4 are drawn as 1 and 3.
int BrowserColumns(int dirColumns);

struct BrowserPage {
    int N;      // entries in the list
    int K;      // entries per row
    int R;      // rows on a page
    int F = 1;  // the page's first entry
    int S = 1;  // the highlighted entry
    int P() const { return K * R; }
    bool MoreFollow() const { return F + P() - 1 < N; }
};

// The framed list box for columns entries a row and rows rows.
ScreenRect ListBox(int columns, int rows);

// The first page of a list of count entries.
BrowserPage FirstPage(int count, int dirColumns, int dirRows);

enum class PageMove { Up, Down, Left, Right, PageUp, PageDown };
void MoveHighlight(BrowserPage& page, PageMove move);
// The highlighted entry has left a list of more than one: the highlight stays
// on an entry that exists, and a page emptied by it gives way to the one before.
void EntryRemoved(BrowserPage& page);

}  // namespace morvane
