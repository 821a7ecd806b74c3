// F9: the block prompt and its operations: mark start and end, copy, move,
// delete, print and shift.
#pragma once

namespace morvane {

void BlockCommand();

}  // namespace morvane
