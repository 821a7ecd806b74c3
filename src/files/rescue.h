// Keeping the unsaved text when the editor ends from outside (an ending
// signal, the terminal gone): nobody is there to be asked, so each buffer with
// changes is written whole, in the file format, to a rescue file that takes
// the place of nothing.
#pragma once

#include <optional>
#include <string>

#include "core/editor.h"

namespace morvane {

// Both buffers, where changed; asks nothing and shows nothing.
void RescueChangedTexts();
// The one buffer's text, under the first of its rescue names that is free and
// can be written whole; the name, or nothing when none could.
std::optional<std::string> RescueText(const FileBuffer& buffer, const std::string& homeDirectory);

}  // namespace morvane
