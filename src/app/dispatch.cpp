#include "app/dispatch.h"

#include "app/closefile.h"
#include "block/blockcommand.h"
#include "core/editing.h"
#include "core/editor.h"
#include "core/movement.h"
#include "core/split.h"
#include "files/loading.h"
#include "files/saving.h"
#include "search/find.h"
#include "search/replace.h"
#include "tools/printing.h"
#include "ui/help.h"

namespace morvane {

namespace {

struct Command {
    int code;
    void (*handler)();  // none yet: the command is known, so its key is not typed
    bool lock;          // repeated in the other file while the windows are locked
};

const Command Commands[] = {
    {3, nullptr, false},   // change drive and directory
    {4, nullptr, false},   // directory browser
    {7, GotoLine, false},
    {8, DeleteLeft, false},
    {9, TabRight, false},
    {11, nullptr, false},  // free memory report
    {13, NewLine, false},
    {16, PrintFile, false},
    {24, DeleteToLineEnd, false},
    {25, DeleteCurrentLine, false},
    {271, BackTab, false},
    {315, HelpCommand, false},
    {316, LoadAnotherFile, false},
    {317, SaveCommand, false},
    {318, CloseOrQuit, false},
    {321, SearchCommand, false},
    {322, ReplaceCommand, false},
    {323, BlockCommand, false},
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
    {351, DeleteCurrentLine, false},
    {353, ExpandTabs, false},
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
    const Command* command = FindCommand(commandCode);
    if (!command) {
        if (commandCode >= 1 && commandCode <= 255) TypeChar(static_cast<uint8_t>(commandCode));
        return;
    }
    if (!command->handler) return;
    command->handler();
    if (command->lock && ed.WindowLock && ed.SecBuf.TopLine) {
        SwitchBuffer();
        command->handler();
        SwitchBuffer();
    }
}

}  // namespace morvane
