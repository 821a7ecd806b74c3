/*
 * Chooses name limits by UnixNames(), the same for typing and for keeping.
 */
#include "core/namefield.h"

#include "core/editor.h"
#include "platform/formats/filesmode.h"

namespace morvane {

size_t HeldNameLength() { return UnixNames() ? HostPathMax : NameLength; }

NamePromptField NamePrompt(const std::string& prompt, int column) {
    if (!UnixNames()) return NamePromptField{NameLength, 0};
    // A 10-character prompt at column 1 leaves ScreenColumns - 10 cells.
    int room = ScreenColumns - column + 1 - static_cast<int>(prompt.size());
    return NamePromptField{static_cast<int>(HostPathMax), room};
}

}  // namespace morvane
