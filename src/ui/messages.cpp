#include "ui/messages.h"

#include "core/editor.h"
#include "ui/screen.h"

namespace morvane {

void Alarm(int base) {
    Pc().Tone(base / 3, 80);
    Pc().Tone(base / 4, 40);
}

void ShowMessage(uint8_t attribute, const std::string& text, bool clearAfter, bool beep) {
    WriteAt(1, 24, attribute, text.substr(0, 80));
    if (beep) Alarm(2000);
    Pc().Delay(Cfg().MessagePause);
    if (clearAfter) WriteFileNameBack();
}

void WriteFileNameBack() {
    WriteAt(1, 24, Cfg().MessageAttr, ed.Buf.FileName.substr(0, NameLength) + std::string(28, ' '));
}

std::string Padded(const std::string& text, size_t length) {
    std::string result = text.substr(0, length);
    result.resize(length, ' ');
    return result;
}

}  // namespace morvane
