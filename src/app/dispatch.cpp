#include "app/dispatch.h"

#include "app/closefile.h"
#include "block/blockcommand.h"
#include "byteedit/byteeditor.h"
#include "core/commandcodes.h"
#include "core/editing.h"
#include "core/editor.h"
#include "core/movement.h"
#include "core/screenmodes.h"
#include "core/bufferswap.h"
#include "files/loading.h"
#include "files/saving.h"
#include "files/secondaryfile.h"
#include "search/find.h"
#include "search/replace.h"
#include "tools/asciitable.h"
#include "tools/calculator.h"
#include "tools/chdir.h"
#include "tools/coloursetup.h"
#include "tools/commands.h"
#include "tools/compare.h"
#include "tools/directory.h"
#include "tools/memreport.h"
#include "tools/printing.h"
#include "ui/help.h"

namespace morvane {

namespace {

struct CommandEntry {
    int code;           // the CommandCode
    void (*handler)();  // runs the command
    bool lock;          // repeated in the other file while the windows are locked
};

const CommandEntry Commands[] = {
    {Command::ChangeDirectory, ChangeDirectory, false},
    {Command::DisplayDirectory, DisplayDirectory, false},
    {Command::GotoLine, GotoLine, false},
    {Command::DeleteLeft, DeleteLeft, false},
    {Command::TabRight, TabRight, false},
    {Command::MemoryReport, MemoryReport, false},
    {Command::NewLine, NewLine, false},
    {Command::PrintFile, PrintFile, false},
    {Command::DeleteToLineEnd, DeleteToLineEnd, false},
    {Command::DeleteLine, DeleteCurrentLine, false},
    {Command::BackTab, BackTab, false},
    {Command::Help, HelpCommand, false},
    {Command::LoadFile, LoadAnotherFile, false},
    {Command::SaveFile, SaveFile, false},
    {Command::CloseOrQuit, CloseOrQuit, false},
    {Command::SecondaryFile, SecondaryFile, false},
    {Command::ScreenMode, ScreenModeCommand, false},
    {Command::Find, SearchCommand, false},
    {Command::Replace, ReplaceCommand, false},
    {Command::Block, BlockCommand, false},
    {Command::DosCommand, DosCommandKey, false},
    {Command::LineStart, LineStart, true},
    {Command::LineUp, LineUp, true},
    {Command::PageUp, PageUp, true},
    {Command::CharLeft, CharLeft, true},
    {Command::CharRight, CharRight, true},
    {Command::LineEnd, LineEnd, true},
    {Command::LineDown, LineDown, true},
    {Command::PageDown, PageDown, true},
    {Command::ToggleInsert, ToggleInsert, false},
    {Command::DeleteChar, DeleteChar, false},
    {Command::AsciiTable, AsciiTableCommand, false},
    {Command::DeleteLineToo, DeleteCurrentLine, false},
    {Command::CompareFiles, CompareFiles, false},
    {Command::ExpandTabs, ExpandTabs, false},
    {Command::DemarkBack, DemarkBack, false},
    {Command::DemarkForward, DemarkForward, false},
    {Command::ByteEditor, ByteEditor, false},
    {Command::Calculator, CalculatorCommand, false},
    {Command::ColourSetup, ColourSetupCommand, false},
    {Command::ToggleLock, ToggleLock, false},
    {Command::WordLeft, WordLeft, false},
    {Command::WordRight, WordRight, false},
    {Command::WindowBottom, WindowBottom, true},
    {Command::FileLastPage, FileLastPage, true},
    {Command::WindowTop, WindowTop, true},
    {Command::FileStart, FileStart, true},
};

const CommandEntry* FindCommand(int code) {
    for (const CommandEntry& c : Commands)
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace

void Dispatch(int commandCode) {
    const CommandEntry* command = FindCommand(commandCode);
    if (!command) {
        if (commandCode >= 1 && commandCode <= 255) TypeChar(static_cast<uint8_t>(commandCode));
        return;
    }
    command->handler();
    if (command->lock && ed.WindowLock && ed.SecBuf.TopLine) {
        SwitchBuffer();
        command->handler();
        SwitchBuffer();
    }
}

}  // namespace morvane
