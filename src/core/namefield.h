// How long file names are held and how their prompts are sized: a DOS name
// in 28 characters; in unix mode a whole path, asked for in the row's room
// after the prompt.
#pragma once

#include <cstddef>
#include <string>

namespace morvane {

// The most characters of a typed name that are kept.
size_t HeldNameLength();

struct NamePromptField {
    int width;  // characters the answer may hold
    int shown;  // cells it has on screen; 0: as many as it may hold
};
NamePromptField NamePrompt(const std::string& prompt, int column);

}  // namespace morvane
