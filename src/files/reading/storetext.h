// Storing one line's text in its records, as every reader does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/records.h"

namespace morvane {

// The records a line of size characters takes in format: one where the
// format cuts long lines, else as many as hold it whole, joined by soft ends.
size_t RecordsOfLine(const TextFormat& format, size_t size);

// Record piece of the line's records gets its share of the text; the last
// ends with the end the line was read with, the others soft. Where the format
// cuts, the text is cut to the run's line length: false when it had to be.
bool StoreText(const TextFormat& format, LineRecord* line, const uint8_t* text, size_t size, LineEnd end,
               size_t piece);

}  // namespace morvane
