// Printing a run of lines of the active file in pages headed by the file's
// name and the page number, after asking for the page length.
#pragma once

#include "core/editor.h"

namespace morvane {

// The lines from..to, following the next links; from is to or comes before it.
// A file's line held as records behind soft ends prints whole, as one line.
void PrintLines(LineRecord* from, LineRecord* to);
// Ctrl+P: the whole file.
void PrintFile();

}  // namespace morvane
