// What find and replace remember from one command to the next.
#pragma once

#include <string>

namespace morvane {

struct SearchMemory {
    std::string FindText;       // the text last asked for, as typed
    std::string SearchPattern;  // FindText as matched: folded to capitals unless case counts
    std::string FindOptions;    // the option letters last given, in capitals
    std::string ReplaceText;    // the replacement last asked for
    bool SearchForward = true;  // the direction of the last search
};

extern SearchMemory search;

// Forgets every search, as before start-up.
void ResetSearchMemory();

}  // namespace morvane
