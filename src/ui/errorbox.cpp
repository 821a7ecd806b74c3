#include "ui/errorbox.h"

#include "core/editor.h"
#include "ui/boxes.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/screensave.h"

namespace morvane {

void ErrorBox(const std::string& fullText) {
    std::string text = fullText.substr(0, 44);
    if (!SaveScreen(18, 6, 66, 12)) return;
    OpenBox(18, 6, 66, 12, Cfg().ErrorFrameAttr, true, Cfg().ErrorBoxAttr);
    WriteAt(31, 6, static_cast<uint8_t>(Cfg().ErrorAttr + 0x80), "[   W A R N I N G   ]");
    Alarm(2000);
    WriteAt(42 - static_cast<int>(text.size()) / 2, 8, Cfg().ErrorBoxAttr, text);
    WriteAt(30, 10, Cfg().ErrorBoxAttr, std::string(" Press ESC to continue...   ").substr(0, 26));
    while (ReadKeyCode() != Key::Esc) {
    }
    RestoreScreen(18, 6, 66, 12);
}

}  // namespace morvane
