/*
 * Holds one shared set of tool answers, reset by assigning fresh defaults.
 */
#include "tools/toolmemory.h"

namespace morvane {

ToolMemory tools;

void ResetToolMemory() { tools = ToolMemory{}; }

}  // namespace morvane
