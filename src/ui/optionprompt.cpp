/*
 * Alternates between prompt and help: F1 runs ShowHelp until it closes, and any other key, Esc
 * included, is returned.
 */
#include "ui/optionprompt.h"

#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/toolkit.h"

namespace morvane {

int AskOption(const std::string& prompt, int helpPage) {
    for (;;) {
        WriteAt(1, MessageLine, Cfg().MessageAttr, prompt);
        int key = ReadKeyCode();
        if (key != Key::F1) return key;
        ShowHelp(helpPage);
    }
}

}  // namespace morvane
