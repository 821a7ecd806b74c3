// MORVANE: the editor on the user's terminal.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/infooptions.h"
#include "app/reset.h"
#include "app/startup.h"
#include "platform/terminal/terminal.h"

namespace {

// A failed write (a full disk, a closed pipe) must not pass for an answer given.
int WriteAnswer(const std::string& text) {
    bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0 || !written) {
        std::perror("morvane: standard output");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Answered before the terminal is taken, so that its modes stay as they are.
    if (std::optional<std::string> answer = morvane::InfoOptionText(arguments)) return WriteAnswer(*answer);
    std::unique_ptr<morvane::Platform> platform = morvane::MakeTerminalPlatform(arguments);
    morvane::ResetAllState(*platform);
    morvane::StartEditor();
    morvane::MainLoop();
}
