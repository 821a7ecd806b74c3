/*
 * Shows a one-line warning in a framed box with an alarm and holds the user there until Esc.
 * RunPopUp saves and restores the screen beneath; if it cannot save, the warning is not drawn.
 */
#include "ui/errorbox.h"

#include "ui/boxes.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr ScreenRect ErrorBoxArea{18, 6, 66, 12};
constexpr size_t ErrorTextLength = 44;

}  // namespace

void ErrorBox(const std::string& fullText) {
    std::string text = fullText.substr(0, ErrorTextLength);
    const Settings& s = Cfg();
    auto draw = [&] {
        OpenBox(ErrorBoxArea.left, ErrorBoxArea.top, ErrorBoxArea.right, ErrorBoxArea.bottom, s.ErrorFrameAttr,
                BoxFill::Clear, s.ErrorBoxAttr);
        // Adding 0x80 sets the attribute's top bit, which on PC text screens commonly means
        // blinking.
        WriteAt(31, 6, static_cast<uint8_t>(s.ErrorAttr + 0x80), "[   W A R N I N G   ]");
        Alarm(2000);
        // Column 42 is the middle of 18..66; a full 44 characters run from column 20 to 63, inside
        // the frame.
        WriteAt(42 - static_cast<int>(text.size()) / 2, 8, s.ErrorBoxAttr, text);
        WriteAt(30, 10, s.ErrorBoxAttr, std::string(" Press ESC to continue...   ").substr(0, 26));
    };
    RunPopUp(ErrorBoxArea, draw, [](int key) { return key == Key::Esc ? PopUpStep::Close : PopUpStep::Stay; });
}

}  // namespace morvane
