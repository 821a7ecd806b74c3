/*
 * Turns a key into a command code and the code into a call, through one table. A code without a
 * row is text to type. Commands run between BeginStep and EndStep with a kind that says how their
 * changes enter the histories; undo and redo run outside such a pair, and a paste forms its own
 * without using the table.
 */
#include "app/dispatch.h"

#include "app/closefile.h"
#include "block/blockcommand.h"
#include "byteedit/byteeditor.h"
#include "core/commandcodes.h"
#include "core/config.h"
#include "core/typing.h"
#include "core/undo.h"
#include "core/newline.h"
#include "core/paste.h"
#include "core/deletekeys.h"
#include "core/joining.h"
#include "core/tabs.h"
#include "core/gotoline.h"
#include "core/editor.h"
#include "core/movement.h"
#include "core/paging.h"
#include "core/wordmoves.h"
#include "core/screenmodes.h"
#include "core/demark.h"
#include "core/windowlock.h"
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
#include "ui/keyboard.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

// Each row fills exactly one of the two pointers. Run tests handler first and then calls move
// unchecked, so a row with neither would call a null pointer.
struct CommandEntry {
    int code;                  // the CommandCode
    void (*handler)();         // runs the command; null for a move
    void (*move)(EditView);    // a move, repeated in the other file while the windows are locked
};

// The first row with a matching code wins and the order is otherwise free. A handler takes no
// view; a move must work on whichever view it is given, since Run may pass the other file's.
const CommandEntry Commands[] = {
    {Command::ChangeDirectory, ChangeDirectory, nullptr},
    {Command::DisplayDirectory, DisplayDirectory, nullptr},
    {Command::GotoLine, GotoLine, nullptr},
    {Command::DeleteLeft, DeleteLeft, nullptr},
    {Command::TabRight, TabRight, nullptr},
    {Command::MemoryReport, MemoryReport, nullptr},
    {Command::NewLine, NewLine, nullptr},
    {Command::PrintFile, PrintFile, nullptr},
    {Command::DeleteToLineEnd, DeleteToLineEnd, nullptr},
    {Command::DeleteLine, DeleteCurrentLine, nullptr},
    {Command::Undo, UndoCommand, nullptr},
    {Command::BackTab, BackTab, nullptr},
    {Command::Redo, RedoCommand, nullptr},
    {Command::Help, HelpCommand, nullptr},
    {Command::LoadFile, LoadAnotherFile, nullptr},
    {Command::SaveFile, SaveFile, nullptr},
    {Command::CloseOrQuit, CloseOrQuit, nullptr},
    {Command::SecondaryFile, SecondaryFile, nullptr},
    {Command::ScreenMode, ScreenModeCommand, nullptr},
    {Command::Find, SearchCommand, nullptr},
    {Command::Replace, ReplaceCommand, nullptr},
    {Command::Block, BlockCommand, nullptr},
    {Command::DosCommand, DosCommandKey, nullptr},
    {Command::LineStart, nullptr, LineStart},
    {Command::LineUp, nullptr, LineUp},
    {Command::PageUp, nullptr, PageUp},
    {Command::CharLeft, nullptr, CharLeft},
    {Command::CharRight, nullptr, CharRight},
    {Command::LineEnd, nullptr, LineEnd},
    {Command::LineDown, nullptr, LineDown},
    {Command::PageDown, nullptr, PageDown},
    {Command::ToggleInsert, ToggleInsert, nullptr},
    {Command::DeleteChar, DeleteChar, nullptr},
    {Command::AsciiTable, AsciiTableCommand, nullptr},
    {Command::DeleteLineToo, DeleteCurrentLine, nullptr},
    {Command::CompareFiles, CompareFiles, nullptr},
    {Command::ExpandTabs, ExpandTabs, nullptr},
    {Command::DemarkBack, DemarkBack, nullptr},
    {Command::DemarkForward, DemarkForward, nullptr},
    {Command::ByteEditor, ByteEditor, nullptr},
    {Command::Calculator, CalculatorCommand, nullptr},
    {Command::ColourSetup, ColourSetupCommand, nullptr},
    {Command::ToggleLock, ToggleLock, nullptr},
    {Command::WordLeft, WordLeft, nullptr},
    {Command::WordRight, WordRight, nullptr},
    {Command::WindowBottom, nullptr, WindowBottom},
    {Command::FileLastPage, nullptr, FileLastPage},
    {Command::WindowTop, nullptr, WindowTop},
    {Command::FileStart, nullptr, FileStart},
};

// Null is an ordinary answer here: KindOf and Run take it as a character to type.
const CommandEntry* FindCommand(int code) {
    for (const CommandEntry& c : Commands)
        if (c.code == code) return &c;
    return nullptr;
}

// What the command's changes become in the histories.
CommandKind KindOf(int code, const CommandEntry* command) {
    // The null test must stay in front, because the last line reads command->handler.
    // Single-character deletes count as typing, like the characters themselves, while deleting a
    // line or to its end is Editing.
    if (!command || code == Command::DeleteLeft || code == Command::DeleteChar) return CommandKind::Typing;
    return command->handler ? CommandKind::Editing : CommandKind::Moving;
}

void Run(int commandCode, const CommandEntry* command) {
    if (!command) {
        // Without a row, 1 to 255 go in as a character byte; 0, negative codes and those above 255
        // do nothing.
        if (commandCode >= 1 && commandCode <= 255) TypeChar(static_cast<uint8_t>(commandCode));
        return;
    }
    if (command->handler) {
        command->handler();
        return;
    }
    command->move(ActiveView());
    // The active file moves first; the second pass needs both the lock and an open second file,
    // which a non-null TopLine shows.
    if (ed.WindowLock && ed.SecBuf.TopLine) command->move(OtherView());
}

}  // namespace

void Dispatch(int commandCode) {
    const CommandEntry* command = FindCommand(commandCode);
    // Undo and redo take steps; they make none.
    if (commandCode == Command::Undo || commandCode == Command::Redo) {
        // Both codes have rows in Commands, so command is not null here; removing either row would
        // break this call.
        command->handler();
        return;
    }
    // Settled once, before the command runs, so that BeginStep and EndStep get the same kind.
    CommandKind kind = KindOf(commandCode, command);
    BeginStep(kind);
    Run(commandCode, command);
    EndStep(kind);
}

void DispatchKey(int keyCode) {
    if (keyCode != Key::Paste) {
        Dispatch(KeyTableEntry(keyCode));
        return;
    }
    BeginStep(CommandKind::Editing);
    PasteText(Pc().PastedText());
    EndStep(CommandKind::Editing);
}

}  // namespace morvane
