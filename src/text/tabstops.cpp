/*
 * Walks a record's characters from the left, adding up the cells each takes, to turn text columns
 * into screen columns and back and to write tabs out as blanks.
 */
#include "text/tabstops.h"

#include <algorithm>

namespace morvane {

namespace {

// Cells of the character at text column `column`, standing at screen column `shown`.
int CellsAt(const LineRecord& line, int column, int shown, int tabWidth) {
    if (column > line.length || line.characters[column - 1] != TabCharacter || tabWidth < 1) return 1;
    // With tabWidth 8, a tab at screen column 3 takes 8 - 2 % 8 = 6 cells, up to column 8; at
    // column 9 it takes all 8.
    return tabWidth - (shown - 1) % tabWidth;
}

}  // namespace

int ShownColumnOf(const LineRecord& line, int column, int tabWidth) {
    int shown = 1;
    int inText = std::min(column, line.length + 1);
    for (int c = 1; c < inText; ++c) shown += CellsAt(line, c, shown, tabWidth);
    return shown + column - inText;
}

int TextColumnOf(const LineRecord& line, int shown, int tabWidth) {
    int start = 1;
    for (int c = 1; c <= line.length; ++c) {
        int cells = CellsAt(line, c, start, tabWidth);
        if (shown < start + cells) return c;
        start += cells;
    }
    // start is now the first screen column behind the text, so shown == start gives length + 1.
    return line.length + 1 + shown - start;
}

std::string ExpandedText(const LineRecord& line, int tabWidth) {
    std::string text;
    for (int c = 1; c <= line.length; ++c) {
        int cells = CellsAt(line, c, static_cast<int>(text.size()) + 1, tabWidth);
        if (line.characters[c - 1] == TabCharacter && tabWidth >= 1)
            text.append(static_cast<size_t>(cells), ' ');
        else
            text += static_cast<char>(line.characters[c - 1]);
    }
    return text;
}

}  // namespace morvane
