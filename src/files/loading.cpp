#include "files/loading.h"

#include <optional>

#include "core/lineroom.h"
#include "core/linestore.h"
#include "core/numbering.h"
#include "core/marks.h"
#include "core/screenmodes.h"
#include "core/window.h"
#include "files/filenames.h"
#include "files/filestate.h"
#include "files/ioerrors.h"
#include "files/linereading.h"
#include "files/readahead.h"
#include "files/saving.h"
#include "tools/directory.h"
#include "tools/leave.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/popup.h"

namespace morvane {

namespace {

// A held name is blank-padded; the blanks are not part of the name.
std::string Unpadded(const std::string& name) { return name.substr(0, name.find_last_not_of(' ') + 1); }

// Asks until a name is accepted; false when the user cancelled with Esc.
bool AskFileName(const std::string& remembered) {
    for (;;) {
        ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, Cfg().MessageAttr);
        std::string input;
        if (io.FirstLoad && !Pc().Arguments().empty()) {
            io.FirstLoad = false;
            input = Pc().Arguments()[0];
        } else {
            input = InputLine("Enter Filename: ", "", 1, MessageLine, NameLength, Cfg().MessageAttr,
                              FieldCharacters::AnyGlyph);
        }
        ed.Buf.FileName = input.substr(0, NameLength);
        if (IsEscText(input)) {
            // Only the prompt before any file is loaded leaves; F5 has moved the
            // first file aside, so its name is not a sign of that.
            if (!ed.Buf.TopLine && !ed.SecBuf.TopLine) LeaveEditor();
            ed.Buf.FileName = remembered;
            RefreshScreen(ScreenPart::Status);
            return false;
        }
        if (input.empty()) {
            if (SaveScreen(1, 1, ScreenColumns, ScreenRows)) {
                ed.Buf.FileName = DirectoryBrowser();
                RestoreScreen();
                if (!ed.Buf.FileName.empty()) return true;
            }
            ed.Buf.FileName = Unpadded(remembered);
        } else if (!CheckFileName(input)) {
            ShowMessage(Cfg().MessageAttr, "Invalid file name!" + std::string(28, ' '), AfterMessage::KeepText, Sound::Alarm);
        }
        if (CheckFileName(ed.Buf.FileName)) return true;
    }
}

void ShowNewFile() {
    WriteAt(1, MessageLine, Cfg().MessageAttr, ed.Buf.FileName);
    WriteAt(28, KeyBar, Cfg().MessageAttr, "New File..." + std::string(9, ' '));
    Pc().Delay(Cfg().MessagePause);
}

}  // namespace

std::string DeriveBackupName(const std::string& fileName) {
    std::string head = fileName.substr(0, 25);
    size_t stop = head.find_first_of(". ");
    std::string base = stop == std::string::npos ? head : head.substr(0, stop);
    return (base + ".BCK").substr(0, NameLength);
}

LineRecord* ReadTextFile() {
    uint8_t attr = Cfg().MessageAttr;
    ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, attr);
    WriteAt(1, MessageLine, static_cast<uint8_t>(attr | 0x80), ed.Buf.FileName);
    WriteAt(20, KeyBar, static_cast<uint8_t>(attr | 0x80), "Loading file...             ");
    TextFile& file = io.File;
    file.Reset();
    bool opened = file.TakeResult() == IOResult::Ok;
    std::optional<ChainTaken> ahead = TakeReadAhead(opened ? file.PositionalStamp() : std::nullopt);
    LineRecord* first = ahead ? ahead->first : NewLineRecord();
    ReadOutcome outcome = ahead ? ahead->outcome : ReadOutcome{first};
    if (!opened) {
        ShowNewFile();
    } else {
        if (!ahead) {
            std::optional<ReadOutcome> parallel = ReadLinesInParallel(file, first, LoadParallelism);
            outcome = parallel ? *parallel : ReadLinesInOrder(file, first);
        }
        if (outcome.failed) ErrorBox("Error reading input file -- load terminated!");
        file.Close();
        CheckIO(IOMode::Fatal);
    }
    ed.Buf.TopLine = ed.Buf.CurLine = first;
    ed.Buf.LastLine = outcome.last;
    ChainNumbered(ed.Buf, outcome.last);
    ed.Buf.Kept = opened ? KeptVersion::UnderFileName : KeptVersion::Nowhere;
    ed.Buf.LoadedInPart = outcome.stoppedShort || outcome.failed;
    CanAllocateLine(NoRoomNotice::PartialFile);
    if (outcome.truncated)
        ErrorBox("Records Truncated - Max Record Length = " + std::to_string(ed.LineLength));
    if (ed.WindowLock) {
        ed.WindowLock = false;
        WriteAt(StatusColumn::Lock, KeyBar, attr, "  ");
    }
    return first;
}

void PrepareFirstLoad() {
    if (Pc().Arguments().empty() || !tk.Heap) return;
    const std::string& input = Pc().Arguments()[0];
    std::string name = input.substr(0, NameLength);
    if (CheckFileName(input) && CheckFileName(name)) StartReadAhead(TrimmedName(name));
}

bool LoadFile() {
    int oldX = WhereX(), oldY = WhereY();
    std::string remembered = ed.Buf.FileName;
    ed.Buf.Changed = false;
    ed.Buf.FileName.clear();
    if (!AskFileName(remembered)) {
        GotoXY(oldX, oldY);
        return false;
    }
    Marks::Release(ed.Buf);
    if (ed.Buf.TopLine) {
        FreeChain(ChainStart::AtFirstLine, ed.Buf.TopLine, ed.Buf.LastLine);
        ed.Buf.TopLine = ed.Buf.CurLine = ed.Buf.LastLine = nullptr;
        ed.Buf.Numbers = LineNumbering{};
    }
    io.FirstLoad = false;
    ed.Buf.FileName = Padded(ed.Buf.FileName, NameLength);
    ScrollRect(1, MessageLine, StatusColumn::ModeText - 1, MessageLine, 0, Cfg().MessageAttr);
    io.File.Assign(TrimmedName(ed.Buf.FileName));
    CheckIO(IOMode::Fatal);
    ed.Buf.BackupName = DeriveBackupName(ed.Buf.FileName);
    SetHOffset(1);
    ed.Buf.InsertMode = true;
    ed.Buf.ModeText = "Isrt";
    ReadTextFile();
    SetCursorKind(CursorLine);
    GotoXY(ed.Win.Left + 1, ed.Win.Top);
    RefreshScreen(ScreenPart::Both);
    return true;
}

void LoadAnotherFile() {
    if (!ChangesSettled()) return;
    if (LoadFile()) DrawOtherWindow();
    DrawDemarkLine();
}

}  // namespace morvane
