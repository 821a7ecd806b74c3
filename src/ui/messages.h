// Messages on the MessageLine with the fixed pause, and the two-tone alarm.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

void Alarm(int base);
void ShowMessage(uint8_t attribute, const std::string& text, bool clearAfter, bool beep);
// The MessageLine's resting text: the file name followed by 28 blanks.
void WriteFileNameBack();
// A text cut or padded with blanks to exactly length characters.
std::string Padded(const std::string& text, size_t length);

}  // namespace morvane
