// The one-key option prompt of find, replace, block and screen mode.
#pragma once

#include <string>

namespace morvane {

// Writes the prompt at the start of the MessageLine and reads one key; F1
// shows the help page and asks again. Returns the KeyCode of the first other
// key, for the caller to read with KeyLetter (extended keys stand for no letter).
int AskOption(const std::string& prompt, int helpPage);

}  // namespace morvane
