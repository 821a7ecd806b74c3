/*
 * Reads the command line, sets up the editor's shared state, loads the first file and then runs
 * the key loop. StartEditor settles the line length and the file-name mode before it makes the
 * work space and loads anything, and a bad value ends the program there. MainLoop comes after it
 * and ends in LeaveEditor.
 */
#include "app/startup.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <optional>

#include "core/config.h"
#include "app/dispatch.h"
#include "core/gotoline.h"
#include "core/editor.h"
#include "core/lineroom.h"
#include "core/window.h"
#include "files/filestate.h"
#include "files/loading.h"
#include "files/rescue.h"
#include "platform/formats/filesmode.h"
#include "tools/leave.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/popup.h"
#include "ui/title.h"

namespace morvane {

namespace {

constexpr int DefaultLineLength = 120;
const char* const EndOfOptions = "--";

// "+" and digits only; a larger number than a line count can reach saturates.
std::optional<long> StartLineOption(const std::string& argument) {
    // A lone "+" is no option and stays an operand.
    if (argument.size() < 2 || argument[0] != '+') return std::nullopt;
    long line = 0;
    for (size_t i = 1; i < argument.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(argument[i]))) return std::nullopt;
        constexpr long Largest = std::numeric_limits<int32_t>::max();
        // Capping at each digit keeps the next multiplication small: with a 64-bit long,
        // +99999999999 ends as 2147483647.
        line = std::min(Largest, line * 10 + (argument[i] - '0'));
    }
    return line;
}

// A decimal number with leading blanks and an optional sign, nothing after it.
bool ParseDecimal(const std::string& text, int& value) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    // A sign with no digit behind it is refused, and value stays untouched on every failure.
    if (i == text.size()) return false;
    int number = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        // No overflow check is needed while the one caller passes at most four characters, which
        // keeps number at 9999 or less.
        number = number * 10 + (text[i] - '0');
    }
    value = negative ? -number : number;
    return true;
}

[[noreturn]] void RejectLineLength(int value) {
    Platform& pc = Pc();
    pc.ConsoleClear();
    pc.ConsoleLineEnd();
    pc.ConsoleWrite("Text Line Length Must Be Between 80 and 240 Characters - Correct and Retry");
    pc.ConsoleLineEnd();
    pc.ConsoleLineEnd();
    // The exit code is the low byte of the refused length: 300 gives 44, and text that is no
    // number arrives as 0.
    pc.Exit(value & 0xFF);
}

constexpr int UnknownFilesMode = 2;

// A misspelt mode would quietly give DOS names; the user hears of it at once.
[[noreturn]] void RejectFilesMode() {
    Platform& pc = Pc();
    pc.ConsoleClear();
    pc.ConsoleLineEnd();
    pc.ConsoleWrite(std::string(FilesModeVariable) + " must be dos or unix");
    pc.ConsoleLineEnd();
    pc.ConsoleLineEnd();
    pc.Exit(UnknownFilesMode);
}

[[noreturn]] void NoMemoryAtStart() {
    Pc().ConsoleClear();
    GotoXY(1, 2);
    WriteAt(1, 1, Cfg().ErrorAttr, "Error: No memory available for files");
    Pc().Exit(1);
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    auto next = arguments.begin();
    if (next != arguments.end() && (line.startLine = StartLineOption(*next))) ++next;
    if (next != arguments.end() && *next == EndOfOptions) ++next;
    line.operands.assign(next, arguments.end());
    return line;
}

LineLengthArgument ParseLineLength(const std::vector<std::string>& operands) {
    if (operands.size() != 2) return {DefaultLineLength, true};
    int value = 0;
    // Only the first four characters count, so "00120" is read as 12 and refused.
    bool converted = ParseDecimal(operands[1].substr(0, 4), value);
    if (!converted) return {0, false};
    return {value, value >= MinLineLength && value <= MaxLineLength};
}

void StartEditor() {
    Pc().SetRescue(RescueChangedTexts);
    CommandLine commandLine = ReadCommandLine(Pc().Arguments());
    LineLengthArgument length = ParseLineLength(commandLine.operands);
    if (!length.accepted) RejectLineLength(length.value);
    ed.Text.LineLength = length.value;
    std::optional<FileSystemMode> mode = FilesModeFromSetting(Pc().Environment(FilesModeVariable));
    if (!mode) RejectFilesMode();
    SetFilesMode(*mode);
    CopySettings();
    DeclareKeyBarRest();
    tk.Resting = RestingState{WriteFileNameBack, SetModeCursor};
    StoreCursorShape(CursorStore::Save);
    // A work space already present is kept; a new one is capped at LinkReach whatever size is
    // configured.
    if (!tk.Heap) tk.Heap = std::make_unique<WorkSpace>(std::min(WorkSpace::ConfiguredSize(), LinkReach));
    TakeReserveBlock();
    if (!commandLine.operands.empty()) io.CommandLineFile = commandLine.operands[0];
    PrepareFirstLoad();
    ShowTitle();
    ed.Ruler = BuildRuler();
    if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) NoMemoryAtStart();
    // A line asked for belongs to the named file, not to one typed at the prompt.
    if (LoadFile() && io.CommandLineFile && commandLine.startLine) ShowLineAtTop(*commandLine.startLine);
}

void MainLoop() {
    while (!ed.QuitFlag) {
        // Drawing comes before the wait for a key, so the screen shows what the last command did.
        // A command that sets QuitFlag runs to its end, and no further frame is drawn here.
        DrawFrame();
        DispatchKey(ReadKeyCode());
    }
    LeaveEditor();
}

}  // namespace morvane
