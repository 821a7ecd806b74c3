// F9: the block prompt and its operations: mark start and end, copy, move,
// delete, print and shift.
#pragma once

#include "core/editor.h"

namespace morvane {

// Printing lives in a layer above the block operations; the top layer wires it in.
struct BlockUtilities {
    void (*PrintLines)(LineRecord* from, LineRecord* to) = nullptr;  // prints the lines whole
};
extern BlockUtilities BlockTools;

void BlockCommand();

}  // namespace morvane
