#include "tools/commands.h"

#include "core/window.h"
#include "tools/commandline.h"
#include "tools/toolmemory.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int CommandWidth = 40;
const char* const Banner = "Type EXIT to return to Editor!";
const char* const ContinuePrompt = "Press any key to continue...";

struct StartFailure {
    int code;
    const char* text;
};

const StartFailure StartFailures[] = {
    {1, "Invalid function number"}, {2, "File not found"},      {3, "Path Not Found"},
    {5, "Access denied"},           {8, "Insufficient memory"}, {10, "Invalid environment"},
    {11, "Invalid format"},
};

}  // namespace

// A cause without a code of its own shows the host's errno, so that the
// number still tells what went wrong.
std::string StartFailureText(int hostError) {
    int code = StartFailureCode(hostError);
    for (const StartFailure& failure : StartFailures)
        if (failure.code == code) return "Error " + std::to_string(code) + " ---- " + failure.text;
    return "Error " + std::to_string(hostError) + " ---- Error code unknown to Me ";
}

int RunCommand(const std::string& line) {
    Platform& pc = Pc();
    pc.ConsoleClear();
    pc.ConsoleWrite(Banner);
    pc.ConsoleLineEnd();
    CommandChoice choice = ChooseProgram(line);
    // The name could not be resolved, so nothing is started, though the console is already
    // cleared.
    if (choice.failure != 0) return choice.failure;
    return pc.RunProgram(choice.call, Banner);
}

void DosCommand() {
    tools.LastCommand = InputLine("Cmd: ", tools.LastCommand, 1, MessageLine, CommandWidth, Cfg().MessageAttr);
    int error = RunCommand(tools.LastCommand);
    if (error != 0) {
        ErrorBox(StartFailureText(error));
        return;
    }
    Platform& pc = Pc();
    pc.ConsoleLineEnd();
    pc.ConsoleLineEnd();
    uint8_t text = Cfg().TextAttr;
    WriteAt(1, pc.CursorY(), text, ContinuePrompt);
    pc.ContinueAfterProgram(ContinuePrompt, text);
}

void DosCommandKey() {
    DosCommand();
    RefreshScreen(ScreenPart::Both);
}

}  // namespace morvane
