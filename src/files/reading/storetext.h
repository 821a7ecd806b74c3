// Storing one line's text in its record, as every reader does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/records.h"

namespace morvane {

// The text cut to the run's line length, and the end it was read with; false
// when the text had to be cut.
bool StoreText(LineRecord* line, const uint8_t* text, size_t size, LineEnd end);

}  // namespace morvane
