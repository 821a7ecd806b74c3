/*
 * Runs the handler that Commands lists for a command code, and ignores a code that is not listed.
 */
#include "core/dispatch.h"

#include "core/closefile.h"
#include "core/editor.h"
#include "core/split.h"
#include "files/loading.h"
#include "files/saving.h"

namespace morvane {

namespace {

struct Command {
    int code;
    void (*handler)();
    bool lock;  // repeated in the other file while the windows are locked
};

const Command Commands[] = {
    {316, LoadAnotherFile, false},
    {317, SaveCommand, false},
    {318, CloseOrQuit, false},
};

const Command* FindCommand(int code) {
    for (const Command& c : Commands)
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace

void Dispatch(int commandCode) {
    const Command* command = FindCommand(commandCode);
    if (!command) return;
    command->handler();
    // A null TopLine means the secondary buffer holds no file. Handlers take no arguments, so the
    // buffers are switched before the repeat and back after it.
    if (command->lock && ed.WindowLock && ed.SecBuf.TopLine) {
        SwitchBuffer();
        command->handler();
        SwitchBuffer();
    }
}

}  // namespace morvane
