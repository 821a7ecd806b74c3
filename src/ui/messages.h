// Messages on the MessageLine with the fixed pause, and the two-tone alarm.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// What the MessageLine shows once the message's pause is over.
enum class AfterMessage { KeepText, RestoreLine };
enum class Sound { Silent, Alarm };

void Alarm(int base);
void ShowMessage(uint8_t attribute, const std::string& text, AfterMessage after, Sound sound);
// A text cut or padded with blanks to exactly length characters.
std::string Padded(const std::string& text, size_t length);

}  // namespace morvane
