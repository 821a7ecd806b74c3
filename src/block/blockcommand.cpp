#include "block/blockcommand.h"

#include <string>

#include "block/blockplace.h"
#include "block/copying.h"
#include "block/blockdelete.h"
#include "block/marking.h"
#include "block/shifting.h"
#include "core/editor.h"
#include "text/linestore.h"
#include "text/marks.h"
#include "core/window.h"
#include "tools/printing.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/optionprompt.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int BlockHelpPage = 3;
const std::string Prompt = "Option (S,E,C,M,D,P,F1):    ";

void Copy() {
    if (!BlockMarkedAnywhere() || RefuseCopyIntoBlock()) return;
    CopyBlock();
}

// The marks of the copy, as CopyBlock left them.
void NewMarksTo(TextPoint& start, TextPoint& end) {
    start = {ed.Text.Block.StartLine, ed.Text.Block.StartColumn};
    end = {ed.Text.Block.EndLine, ed.Text.Block.EndColumn};
}

// Within one file the old block's ends are carried through the copy, the
// copy's through the delete.
bool MoveInOneFile(BlockMarks old, TextPoint& newStart, TextPoint& newEnd) {
    TextPoint oldStart{old.StartLine, old.StartColumn}, oldEnd{old.EndLine, old.EndColumn};
    {
        CarriedPoints carried{ed.Text, {&oldStart, &oldEnd}};
        if (!CopyBlock()) return false;
    }
    NewMarksTo(newStart, newEnd);
    old.StartLine = oldStart.line;
    old.StartColumn = oldStart.column;
    old.EndLine = oldEnd.line;
    old.EndColumn = oldEnd.column;
    CarriedPoints carried{ed.Text, {&newStart, &newEnd}};
    DeleteBlock(BlockPlace::Active, old);
    return true;
}

// From the other file: the copy comes into this one, the old text goes there.
bool MoveFromOtherFile(BlockPlace place, const BlockMarks& old, TextPoint& newStart, TextPoint& newEnd) {
    if (!CopyBlock()) return false;
    NewMarksTo(newStart, newEnd);
    DeleteBlock(place, old);
    return true;
}

// Copy, then delete the old text: both marks are carried through each step so
// that they keep designating the same characters. A copy that could not be
// made leaves the old text where it is.
void Move() {
    if (!BlockMarkedAnywhere() || RefuseCopyIntoBlock()) return;
    BlockPlace place = WhereBlockIs();
    BlockMarks old = ed.Text.Block;
    TextPoint newStart{}, newEnd{};
    bool moved = place == BlockPlace::Active ? MoveInOneFile(old, newStart, newEnd)
                                             : MoveFromOtherFile(place, old, newStart, newEnd);
    if (!moved) return;
    BlockMarks& b = ed.Text.Block;
    b.StartLine = newStart.line;
    b.StartColumn = newStart.column;
    b.EndLine = newEnd.line;
    b.EndColumn = newEnd.column;
    ed.Buf.BlockMarked = true;
}

void Delete() {
    if (!BlockMarkedAnywhere()) return;
    BlockPlace place = WhereBlockIs();
    BlockMarks marks = ed.Text.Block;
    ClearBlockMarks(ed.Buf);
    ed.SecBuf.BlockMarked = false;
    DeleteBlock(place, marks);
}

void Print() {
    if (ed.Buf.BlockMarked && WhereBlockIs() == BlockPlace::Active)
        PrintLines(ed.Text.Block.StartLine, ed.Text.Block.EndLine);
}

// Arrow after arrow shifts the block again; the first other key ends it unread.
void Shift(int key) {
    if (!BlockMarkedAnywhere()) return;
    BlockPlace place = WhereBlockIs();
    while (key == Key::Left || key == Key::Right) {
        ShiftBlock(place, key == Key::Right ? ShiftDirection::Right : ShiftDirection::Left);
        DrawWindows();  // the shift reads its own keys
        key = ReadKeyCode();
    }
}

}  // namespace

void BlockCommand() {
    int key = AskOption(Prompt, BlockHelpPage);
    if (key == Key::Left || key == Key::Right) {
        Shift(key);
    } else {
        switch (KeyLetter(key)) {
            case 'S': MarkStart(); break;
            case 'E': MarkEnd(); break;
            case 'C': Copy(); break;
            case 'M': Move(); break;
            case 'D': Delete(); break;
            case 'P': Print(); break;
            default: break;
        }
    }
    ShowFileName(Cfg().MessageAttr);
}

}  // namespace morvane
