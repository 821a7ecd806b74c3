#include "files/loading.h"

#include <optional>

#include "core/lineroom.h"
#include "text/linestore.h"
#include "text/numbering.h"
#include "text/marks.h"
#include "core/namefield.h"
#include "core/window.h"
#include "files/filenames.h"
#include "files/filestate.h"
#include "files/ioerrors.h"
#include "files/reading/leftout.h"
#include "files/reading/readahead.h"
#include "files/reading/textreader.h"
#include "files/rescuenotice.h"
#include "files/saving.h"
#include "platform/formats/dospath.h"
#include "platform/formats/filesmode.h"
#include "tools/browser.h"
#include "tools/leave.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/popup.h"

namespace morvane {

namespace {

const std::string FilePrompt = "Enter Filename: ";
const std::string ReadOnlyNotice = "File is read-only";

FileFacts FactsOfName(const std::string& name) {
    TextFile file;
    file.Assign(TrimmedName(name));
    return file.Facts();
}

// A file that stands, which the user may not write: told at load, not at the save.
bool ReadOnly(const std::string& name) {
    FileFacts facts = FactsOfName(name);
    return facts.regular && !facts.writable;
}

// In unix mode a file that stands but may not be read is no new file: loading
// it would put an empty text under its name.
bool Unreadable(const std::string& name) {
    if (!UnixNames() || !FactsOfName(name).regular) return false;
    TextFile file;
    file.Assign(TrimmedName(name));
    file.Reset();
    return file.TakeResult() == IOResult::AccessDenied;
}

// The name decided on: an unreadable file says why, and the text shown stays
// (the prompt comes back while there is none); false for a name not taken.
bool Readable(const std::string& remembered) {
    if (!Unreadable(ed.Buf.FileName)) return true;
    ShowMessage(Cfg().MessageAttr, IOErrorText(IOResult::AccessDenied), AfterMessage::KeepText, Sound::Alarm);
    ed.Buf.FileName = remembered;
    return false;
}

enum class NameAnswer { Taken, Cancelled, AskAgain };

// One prompt (or the command line's name): the name taken, Esc, or a name refused.
NameAnswer AskOnce(const std::string& remembered) {
    ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, Cfg().MessageAttr);
    std::string input;
    if (io.FirstLoad && io.CommandLineFile) {
        io.FirstLoad = false;
        input = *io.CommandLineFile;
    } else {
        NamePromptField field = NamePrompt(FilePrompt, 1);
        input = InputLine(FilePrompt, "", 1, MessageLine, field.width, Cfg().MessageAttr,
                          FieldCharacters::AnyGlyph, field.shown);
    }
    ed.Buf.FileName = input.substr(0, HeldNameLength());
    if (IsEscText(input)) {
        // Only the prompt before any file is loaded leaves; F5 has moved the
        // first file aside, so its name is not a sign of that.
        if (!ed.Buf.TopLine && !ed.SecBuf.TopLine) LeaveEditor();
        ed.Buf.FileName = remembered;
        RefreshScreen(ScreenPart::Status);
        return NameAnswer::Cancelled;
    }
    if (input.empty()) {
        if (SaveScreen(1, 1, ScreenColumns, ScreenRows)) {
            ed.Buf.FileName = DirectoryBrowser();
            RestoreScreen();
            if (!ed.Buf.FileName.empty()) return NameAnswer::Taken;
        }
        ed.Buf.FileName = remembered;
    } else if (!CheckFileName(input)) {
        // Asked again: the name as held, cut, may pass, but it is not the one given.
        ShowMessage(Cfg().MessageAttr, "Invalid file name!" + std::string(28, ' '), AfterMessage::KeepText, Sound::Alarm);
        return NameAnswer::AskAgain;
    }
    return CheckFileName(ed.Buf.FileName) ? NameAnswer::Taken : NameAnswer::AskAgain;
}

// Asks until a name is accepted; false when the user cancelled with Esc, or
// named a file that may not be read while a text is shown.
bool AskFileName(const std::string& remembered) {
    for (;;) {
        NameAnswer answer = AskOnce(remembered);
        if (answer == NameAnswer::Cancelled) return false;
        if (answer == NameAnswer::AskAgain) continue;
        if (Readable(remembered)) return true;
        if (ed.Buf.TopLine || ed.SecBuf.TopLine) {
            RefreshScreen(ScreenPart::Status);
            return false;
        }
    }
}

const std::string NotUtf8Notice = "Not UTF-8 text: kept byte for byte";

// What the user must know of the load: memory ran short, lines were cut, the
// text stops at a Ctrl-Z, a rescued text stands beside the file.
void TellHowItLoaded(const ReadOutcome& outcome) {
    CanAllocateLine(NoRoomNotice::PartialFile);
    if (outcome.truncated)
        ErrorBox("Records Truncated - Max Record Length = " + std::to_string(ed.Text.LineLength));
    if (outcome.cutAtFileEnd)
        ShowMessage(Cfg().MessageAttr, "Text after Ctrl-Z not loaded", AfterMessage::KeepText, Sound::Alarm);
    ShowRescueBeside();
}

// The bytes behind a Ctrl-Z, or the lines a short work space left unread,
// found again in the file as it was loaded.
LeftOutText LeftOutOf(const TextRead& read) {
    const ReadOutcome& outcome = read.outcome;
    if (outcome.failed || !(outcome.stoppedShort || outcome.cutAtFileEnd)) return {};
    int32_t lines = 0;  // the file's lines loaded: a run of records joined by soft ends is one
    for (const LineRecord* l = read.first; l; l = l->next) lines += l->End() != LineEnd::Soft;
    std::optional<uint64_t> from = LeftOutOffset(TrimmedName(ed.Buf.FileName), read.identity, lines);
    return from ? LeftOutText{true, read.identity, *from} : LeftOutText{};
}

void ShowNewFile() {
    ShowFileName(Cfg().MessageAttr);
    WriteAt(28, KeyBar, Cfg().MessageAttr, "New File..." + std::string(9, ' '));
    Pc().Delay(Cfg().MessagePause);
}

}  // namespace

std::string DeriveBackupName(const std::string& fileName) {
    if (UnixNames()) return fileName + "~";
    return NameWithExtension(fileName, "BCK");
}

std::string NameWithExtension(const std::string& fileName, const std::string& extension) {
    std::string head = fileName.substr(0, 25);
    size_t stop = head.find_first_of(". ");
    std::string base = stop == std::string::npos ? head : head.substr(0, stop);
    return (base + "." + extension).substr(0, NameLength);
}

LineRecord* ReadTextFile(TextFile& file) {
    uint8_t attr = Cfg().MessageAttr;
    ScrollRect(1, MessageLine, ScreenColumns, KeyBar, 0, attr);
    ShowFileName(static_cast<uint8_t>(attr | 0x80));
    WriteAt(20, KeyBar, static_cast<uint8_t>(attr | 0x80), "Loading file...             ");
    TextRead read = ReadText(file, io.ReadAhead);
    if (!read.opened) {
        ShowNewFile();
    } else {
        if (read.outcome.failed) ErrorBox("Error reading input file -- load terminated!");
        CheckIO(file, IOMode::Fatal);
    }
    LineRecord* first = read.first;
    const ReadOutcome& outcome = read.outcome;
    ed.Buf.TopLine = ed.Buf.CurLine = first;
    ed.Buf.LastLine = outcome.last;
    ed.Buf.Format = outcome.format ? outcome.format : &HostTextFormat();
    ed.Buf.Encoding = read.encoding;
    ed.Buf.FinalLineEnd = read.finalLineEnd;
    ChainNumbered(ed.Buf, outcome.last);
    ed.Buf.Kept = read.opened ? KeptVersion::UnderFileName : KeptVersion::Nowhere;
    ed.Buf.LoadedInPart = outcome.stoppedShort || outcome.failed || outcome.cutAtFileEnd;
    ed.Buf.LeftOut = LeftOutOf(read);
    ed.Buf.LinesCut = outcome.truncated;
    ed.Buf.OnDisk = read.identity;
    TellHowItLoaded(outcome);
    if (ed.WindowLock) {
        ed.WindowLock = false;
        WriteAt(StatusColumn::Lock, KeyBar, attr, "  ");
    }
    return first;
}

void PrepareFirstLoad() {
    if (!io.CommandLineFile || !tk.Heap) return;
    const std::string& input = *io.CommandLineFile;
    std::string name = input.substr(0, HeldNameLength());
    if (CheckFileName(input) && CheckFileName(name)) io.ReadAhead = StartReadAhead(TrimmedName(name));
}

bool LoadFile() {
    std::string remembered = ed.Buf.FileName;
    ed.Buf.Changed = false;
    ed.Buf.FileName.clear();
    if (!AskFileName(remembered)) return false;
    Marks::Release(ed.Buf);
    if (ed.Buf.TopLine) {
        FreeChain(ed.Text, ChainStart::AtFirstLine, ed.Buf.TopLine, ed.Buf.LastLine);
        ed.Buf.TopLine = ed.Buf.CurLine = ed.Buf.LastLine = nullptr;
        ed.Buf.Numbers = LineNumbering{};
    }
    io.FirstLoad = false;
    ScrollRect(1, MessageLine, StatusFields().ModeText - 1, MessageLine, 0, Cfg().MessageAttr);
    TextFile file;
    file.Assign(TrimmedName(ed.Buf.FileName));
    CheckIO(file, IOMode::Fatal);
    ed.Buf.BackupName = DeriveBackupName(ed.Buf.FileName);
    ed.Buf.Directory = CurrentDirectoryName();
    SetHOffset(1);
    ed.Buf.InsertMode = true;
    ed.Buf.ModeText = "Isrt";
    ReadTextFile(file);
    SetCursorKind(CursorLine);
    PlaceCursor(ed.Win.Left + 1, ed.Win.Top);
    RefreshScreen(ScreenPart::Both);
    if (UnixNames() && ed.Buf.Encoding == TextEncoding::Bytes)
        ShowMessage(Cfg().MessageAttr, NotUtf8Notice, AfterMessage::RestoreLine, Sound::Silent);
    if (UnixNames() && ReadOnly(ed.Buf.FileName))
        ShowMessage(Cfg().MessageAttr, ReadOnlyNotice, AfterMessage::RestoreLine, Sound::Silent);
    return true;
}

void LoadAnotherFile() {
    if (ChangesSettled()) LoadFile();
}

}  // namespace morvane
