/*
 * Holds the one search memory that find and replace share.
 */
#include "search/searchmemory.h"

namespace morvane {

SearchMemory search;

void ResetSearchMemory() { search = SearchMemory{}; }

}  // namespace morvane
