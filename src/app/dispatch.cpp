/*
 * Turns a command code into an action: a table pairs codes with handlers that live in the other
 * modules, and Dispatch looks the code up, runs its handler or types the code as a character.
 * Handlers take no arguments and work on the shared state in ed, so the same handler can serve
 * either file once SwitchBuffer has changed the active one.
 */
#include "app/dispatch.h"

#include "app/closefile.h"
#include "block/blockcommand.h"
#include "byteedit/byteeditor.h"
#include "core/editing.h"
#include "core/editor.h"
#include "core/movement.h"
#include "core/screenmodes.h"
#include "core/split.h"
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

struct Command {
    int code;
    void (*handler)();  // none yet: the command is known, so its key is not typed
    bool lock;          // repeated in the other file while the windows are locked
};

// Codes must stay unique, since FindCommand returns the first match; the order of the rows is
// otherwise free. Two codes may share a handler, as 25 and 351 do.
const Command Commands[] = {
    {3, ChangeDirectory, false},
    {4, DisplayDirectory, false},
    {7, GotoLine, false},
    {8, DeleteLeft, false},
    {9, TabRight, false},
    {11, MemoryReport, false},
    {13, NewLine, false},
    {16, PrintFile, false},
    {24, DeleteToLineEnd, false},
    {25, DeleteCurrentLine, false},
    {271, BackTab, false},
    {315, HelpCommand, false},
    {316, LoadAnotherFile, false},
    {317, SaveCommand, false},
    {318, CloseOrQuit, false},
    {319, SecondaryFile, false},
    {320, ScreenModeCommand, false},
    {321, SearchCommand, false},
    {322, ReplaceCommand, false},
    {323, BlockCommand, false},
    {324, DosCommandKey, false},
    {327, LineStart, true},
    {328, LineUp, true},
    {329, PageUp, true},
    {331, CharLeft, true},
    {333, CharRight, true},
    {335, LineEnd, true},
    {336, LineDown, true},
    {337, PageDown, true},
    {338, ToggleInsert, false},
    {339, DeleteChar, false},
    {350, AsciiTableCommand, false},
    {351, DeleteCurrentLine, false},
    {352, CompareFiles, false},
    {353, ExpandTabs, false},
    {354, DemarkBack, false},
    {355, DemarkForward, false},
    {356, ByteEditor, false},
    {357, CalculatorCommand, false},
    {358, ColourSetupCommand, false},
    {359, ToggleLock, false},
    {371, WordLeft, false},
    {372, WordRight, false},
    {373, WindowBottom, true},
    {374, FileLastPage, true},
    {375, WindowTop, true},
    {388, FileStart, true},
};

const Command* FindCommand(int code) {
    for (const Command& c : Commands)
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace

void Dispatch(int commandCode) {
    // The lookup comes before the typing test, so 8 deletes to the left and 13 starts a new line,
    // while 65 has no row and is typed as 'A'. Codes outside 1 to 255 without a row do nothing.
    const Command* command = FindCommand(commandCode);
    if (!command) {
        if (commandCode >= 1 && commandCode <= 255) TypeChar(static_cast<uint8_t>(commandCode));
        return;
    }
    if (!command->handler) return;
    command->handler();
    // A non-null TopLine means a second file is loaded. The second SwitchBuffer brings back the
    // file the user was in, so with the lock on, 336 moves down in both files and leaves the same
    // one active.
    if (command->lock && ed.WindowLock && ed.SecBuf.TopLine) {
        SwitchBuffer();
        command->handler();
        SwitchBuffer();
    }
}

}  // namespace morvane
