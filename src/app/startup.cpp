#include "app/startup.h"

#include <algorithm>
#include <cctype>

#include "core/config.h"
#include "app/dispatch.h"
#include "block/blockcommand.h"
#include "byteedit/byteeditor.h"
#include "core/editor.h"
#include "core/linestore.h"
#include "core/window.h"
#include "files/filestate.h"
#include "files/loading.h"
#include "tools/leave.h"
#include "tools/asciitable.h"
#include "tools/calculator.h"
#include "tools/printing.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "tools/directory.h"
#include "ui/popup.h"
#include "ui/title.h"

namespace morvane {

namespace {

constexpr int DefaultLineLength = 120;

// A decimal number with leading blanks and an optional sign, nothing after it.
bool ParseDecimal(const std::string& text, int& value) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == text.size()) return false;
    int number = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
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
    pc.Exit(value & 0xFF);
}

int ConfigWord(size_t field) {
    return AreaWord(ProgramConfigArea().data(), ConfigOffset::ConfigBlock + field);
}
uint8_t ConfigByte(size_t field) { return static_cast<uint8_t>(ConfigWord(field) & 0xFF); }

void CopySettings() {
    Settings& s = tk.settings;
    s.DirColumns = ConfigWord(ConfigField::DirColumns);
    s.DirRows = ConfigWord(ConfigField::DirRows);
    s.ExplodingBoxes = ConfigWord(ConfigField::ExplodingBoxes) == 1;
    s.MessagePause = 2 * ConfigWord(ConfigField::MessageDelay);
    s.LinesPerPage = ConfigWord(ConfigField::LinesPerPage);
    s.TabWidth = ConfigWord(ConfigField::TabWidth);
    s.FindWildcard = ConfigByte(ConfigField::FindWildcard);
    s.CalcColumn = ConfigWord(ConfigField::CalcColumn);
    s.CalcRow = ConfigWord(ConfigField::CalcRow);
    s.AsciiColumn = ConfigWord(ConfigField::AsciiColumn);
    s.AsciiRow = ConfigWord(ConfigField::AsciiRow);
    struct AttrField {
        uint8_t Settings::*setting;
        size_t field;
    };
    static constexpr AttrField Attributes[] = {
        {&Settings::TextAttr, ConfigField::TextAttr},
        {&Settings::BlockAttr, ConfigField::BlockAttr},
        {&Settings::MessageAttr, ConfigField::MessageAttr},
        {&Settings::ByteEditAttr, ConfigField::ByteEditAttr},
        {&Settings::HelpKeyAttr, ConfigField::HelpKeyAttr},
        {&Settings::HelpTextAttr, ConfigField::HelpTextAttr},
        {&Settings::HelpFrameAttr, ConfigField::HelpFrameAttr},
        {&Settings::TitleBannerAttr, ConfigField::TitleBannerAttr},
        {&Settings::TitleTextAttr, ConfigField::TitleTextAttr},
        {&Settings::TitleFrameAttr, ConfigField::TitleFrameAttr},
        {&Settings::AsciiHeadAttr, ConfigField::AsciiHeadAttr},
        {&Settings::AsciiTextAttr, ConfigField::AsciiTextAttr},
        {&Settings::AsciiFrameAttr, ConfigField::AsciiFrameAttr},
        {&Settings::ErrorAttr, ConfigField::ErrorAttr},
        {&Settings::ErrorBoxAttr, ConfigField::ErrorBoxAttr},
        {&Settings::ErrorFrameAttr, ConfigField::ErrorFrameAttr},
        {&Settings::CalcTextAttr, ConfigField::CalcTextAttr},
        {&Settings::CalcKeyAttr, ConfigField::CalcKeyAttr},
        {&Settings::CalcFrameAttr, ConfigField::CalcFrameAttr},
        {&Settings::DirCursorAttr, ConfigField::DirCursorAttr},
        {&Settings::DirTextAttr, ConfigField::DirTextAttr},
        {&Settings::DirFrameAttr, ConfigField::DirFrameAttr},
    };
    for (const AttrField& a : Attributes) s.*a.setting = ConfigByte(a.field);
}

[[noreturn]] void NoMemoryAtStart() {
    Pc().ConsoleClear();
    GotoXY(1, 2);
    WriteAt(1, 1, Cfg().ErrorAttr, "Error: No memory available for files");
    Pc().Exit(1);
}

}  // namespace

LineLengthArgument ParseLineLength(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return {DefaultLineLength, true};
    int value = 0;
    bool converted = ParseDecimal(arguments[1].substr(0, 4), value);
    if (!converted) return {0, false};
    return {value, value >= MinLineLength && value <= MaxLineLength};
}

void StartEditor() {
    LineLengthArgument length = ParseLineLength(Pc().Arguments());
    if (!length.accepted) RejectLineLength(length.value);
    ed.LineLength = length.value;
    CopySettings();
    tk.Resting = RestingState{WriteFileNameBack, SetModeCursor};
    LoadUtilities = LoadingUtilities{DirectoryBrowser, LeaveEditor};
    ByteEditTools = ByteEditUtilities{AsciiTableCommand, CalculatorCommand};
    BlockTools = BlockUtilities{PrintLines};
    StoreCursorShape(CursorStore::Save);
    if (!tk.Heap) tk.Heap = std::make_unique<WorkSpace>(std::min(WorkSpace::ConfiguredSize(), LinkReach));
    TakeReserveBlock();
    PrepareFirstLoad();
    ShowTitle();
    ed.Win = EditWindow{};
    ed.OtherWin = EditWindow{};
    ed.ScreenMode = ScreenModeKind::FullScreen;
    ed.DirectoryMask.clear();
    ed.AsciiChar = 1;
    ed.Ruler = BuildRuler();
    ClearBlockMarks();
    ed.SecBuf.BlockMarked = false;
    ed.WindowLock = false;
    io.FirstLoad = true;
    if (!CanAllocateLine(NoRoomNotice::FunctionTerminated)) NoMemoryAtStart();
    LoadFile();
}

void MainLoop() {
    while (!ed.QuitFlag) {
        if (ed.NumberingFrom) {
            Pc().Present();
            CompleteNumbering();
        }
        ShowPosition();
        Dispatch(KeyTableEntry(ReadKeyCode()));
    }
    LeaveEditor();
}

}  // namespace morvane
