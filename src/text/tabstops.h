// Where a record's characters stand on the screen when each tab reaches to
// the next tab stop. Columns are 1-based; stops count from the record's own
// start, so a tab behind a soft end counts from that record. Past the text
// every column is one cell wide.
#pragma once

#include <string>

#include "text/records.h"

namespace morvane {

constexpr uint8_t TabCharacter = '\t';

// The screen column where text column `column` starts.
int ShownColumnOf(const LineRecord& line, int column, int tabWidth);
// The text column whose cells hold screen column `shown`.
int TextColumnOf(const LineRecord& line, int shown, int tabWidth);
// The record's text with each tab as the blanks up to its stop.
std::string ExpandedText(const LineRecord& line, int tabWidth);

}  // namespace morvane
