/*
 * Sounds the two-tone alarm and shows messages, blocking for the configured pause before the
 * resting line may return.
 */
#include "ui/messages.h"

#include "ui/screen.h"
#include "ui/toolkit.h"

namespace morvane {

void Alarm(int base) {
    // A base of 2000 gives tones of 666 and then 500.
    Pc().Tone(base / 3, 80);
    Pc().Tone(base / 4, 40);
}

void ShowMessage(uint8_t attribute, const std::string& text, AfterMessage after, Sound sound) {
    WriteAt(1, MessageLine, attribute, text.substr(0, ScreenColumns));
    if (sound == Sound::Alarm) Alarm(2000);
    Pc().Delay(Cfg().MessagePause);
    // The hook may be unset; the message then simply stays.
    if (after == AfterMessage::RestoreLine && tk.Resting.MessageLine) tk.Resting.MessageLine();
}

std::string Padded(const std::string& text, size_t length) {
    std::string result = text.substr(0, length);
    result.resize(length, ' ');
    return result;
}

}  // namespace morvane
