// MORVANE: the editor on the user's terminal.
#include <memory>
#include <string>
#include <vector>

#include "core/editor.h"
#include "app/startup.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::unique_ptr<morvane::Platform> platform = morvane::MakeTerminalPlatform(arguments);
    morvane::ResetEditor(*platform);
    morvane::StartEditor();
    morvane::MainLoop();
}
