// Names of keys as tests and tools write them ("F1", "C-PgUp", "S-Tab", "A-x"),
// and the PC scan codes behind them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/scancodes.h"

namespace morvane {

// Scan code of Alt with a letter or digit, 0 when the character has none.
uint8_t AltScanCode(char letterOrDigit);

// One key by name: "Enter", "Esc", "Tab", "BS", "Space", "F1".."F10",
// "S-F1", "C-F1", "A-F1", "Home", "Up", "C-PgUp", "S-Tab", "C-a", "A-x", "C-Space"...
std::optional<KeyStroke> KeyByName(const std::string& name);

// A key script: whitespace separates tokens; "<Name>" is one named key, any
// other token is typed character by character. Throws std::invalid_argument on
// an unknown name.
std::vector<KeyStroke> ParseKeyScript(const std::string& script);

}  // namespace morvane
