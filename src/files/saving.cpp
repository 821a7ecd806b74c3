#include "files/saving.h"

#include <optional>

#include "core/editor.h"
#include "text/linestore.h"
#include "core/namefield.h"
#include "core/window.h"
#include "files/filenames.h"
#include "files/filestate.h"
#include "files/ioerrors.h"
#include "files/textwriting.h"
#include "platform/formats/dospath.h"
#include "platform/host/signalhold.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {


void Bind(const std::string& name) {
    io.File.Assign(TrimmedName(name));
    CheckIO(IOMode::Fatal);
}

bool Succeeded() { return io.File.TakeResult() == IOResult::Ok; }

const std::string SavePrompt = "Save file: ";

// The name at "Save file: ", judged as at loading (the file's own name passes
// as it stands, unless it begins with Esc); nothing after Esc. A refused name
// is offered again.
std::optional<std::string> AskSaveName() {
    std::string own = TrimmedName(ed.Buf.FileName);
    std::string offered = own;
    for (;;) {
        NamePromptField field = NamePrompt(SavePrompt, 1);
        FieldAnswer typed = AskField(SavePrompt, offered, 1, MessageLine, field.width, Cfg().MessageAttr,
                                     FieldCharacters::AnyGlyph, field.shown);
        if (typed.cancelled) return std::nullopt;
        std::string answer = typed.text.substr(0, HeldNameLength());
        if (!IsEscText(answer) && (answer == own || CheckFileName(answer))) return answer;
        ShowMessage(Cfg().MessageAttr, "Invalid file name!" + std::string(28, ' '), AfterMessage::KeepText, Sound::Alarm);
        offered = answer;
    }
}

SaveTarget TargetOf(const std::string& answer) {
    SaveTarget target;
    std::string own = TrimmedName(ed.Buf.FileName);
    bool sameFile = SameHostFile(answer, own);
    target.SaveName = DiskSpelling(sameFile ? own : answer);
    target.OwnName = sameFile || ComparedName(target.SaveName) == ComparedName(ed.Buf.FileName);
    target.OwnBackupName = target.OwnName && ComparedName(own) == ComparedName(ed.Buf.BackupName);
    Bind(target.SaveName);
    target.Previous = io.File.Facts();
    return target;
}

// Why the save may not write at all: only regular files are replaced, and the
// only complete version is never written over.
IOResult Refusal(const SaveTarget& target) {
    if (target.Previous.exists && !target.Previous.regular) return IOResult::AccessDenied;
    bool overBackup = !target.OwnName && ed.Buf.Kept == KeptVersion::UnderBackupName &&
                      SameHostFile(TrimmedName(target.SaveName), TrimmedName(ed.Buf.BackupName));
    bool partOverWhole = target.OwnBackupName && ed.Buf.LoadedInPart;
    return overBackup || partOverWhole ? IOResult::AccessDenied : IOResult::Ok;
}

// A save under the file's own name makes a backup. After a failed or partial
// save the backup holds the version to keep: it stays, and the file under the
// name is simply written over.
bool BackupWanted(const SaveTarget& target) {
    return target.OwnName && !target.OwnBackupName && ed.Buf.Kept != KeptVersion::UnderBackupName;
}

// A missing backup is no failure.
void EraseOldBackup() {
    Bind(DiskSpelling(TrimmedName(ed.Buf.BackupName)));
    io.File.Erase();
    CheckIO(IOMode::Tolerant);
}

// The current file takes the backup name; Ok too when there is no file yet,
// else the result that forbids writing.
IOResult RenameToBackup(SaveTarget& target) {
    Bind(target.SaveName);
    io.File.Rename(DiskSpelling(TrimmedName(ed.Buf.BackupName)));
    IOResult code = io.File.TakeResult();
    target.BackupTaken = code == IOResult::Ok;
    if (ed.Buf.Kept == KeptVersion::UnderFileName)
        ed.Buf.Kept = target.BackupTaken ? KeptVersion::UnderBackupName : KeptVersion::Nowhere;
    return code == IOResult::FileNotFound ? IOResult::Ok : code;
}

// The backup takes the file's name again, spelled as the file was.
void PutBackupBack(const SaveTarget& target) {
    Bind(ed.Buf.BackupName);
    io.File.Rename(TrimmedName(target.OwnName ? target.SaveName : ed.Buf.FileName));
    if (Succeeded() && ed.Buf.Kept == KeptVersion::UnderBackupName) ed.Buf.Kept = KeptVersion::UnderFileName;
}

// The version to keep carries the backup name (for NOTES.BCK, its own).
bool KeptUnderBackupName(const SaveTarget& target) {
    return ed.Buf.Kept == KeptVersion::UnderBackupName ||
           (target.OwnBackupName && ed.Buf.Kept == KeptVersion::UnderFileName);
}

// The save cannot even begin, or create its file: nothing is lost, the user may save elsewhere.
bool Refused(IOResult code) {
    ErrorBox(IOErrorText(code));
    return ed.Buf.Changed;
}

bool CreationFailed(const SaveTarget& target, IOResult code) {
    Refused(code);
    if (target.BackupTaken) PutBackupBack(target);
    return ed.Buf.Changed;
}

// No backup guards a file named as its own backup, nor another file the
// save writes over: it is written beside them, and replaces them only once
// the new text is whole.
bool WritesBeside(const SaveTarget& target) {
    return target.Previous.exists && (target.OwnBackupName || !target.OwnName);
}

IOResult RewriteFile(const SaveTarget& target) {
    io.File.Rewrite(target.Previous, WritesBeside(target) ? RewriteKind::ReplaceAtClose : RewriteKind::Truncate);
    return io.File.TakeResult();
}

bool FlushFile() {
    io.File.Flush();
    return Succeeded();
}

bool CloseFile() {
    io.File.Close();
    return Succeeded();
}

// The restore question after a disk error; a signal that came during the
// save answers yes at once: the editor is to end, and the half-written file
// may not stand under the name.
bool RestoreWanted(bool ending) {
    if (ending) return true;
    Pc().DiscardTypeahead();
    WriteAt(1, MessageLine, Cfg().ErrorAttr, "Do you want to restore file from BCK (Y/N):   ");
    GotoXY(45, MessageLine);
    std::string answer = Pc().ConsoleReadLine();
    return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
}

// Signals that would end the editor wait until the disk holds a version again.
bool SaveTo(SaveTarget& target) {
    if (IOResult refusal = Refusal(target); refusal != IOResult::Ok) return Refused(refusal);
    EndingSignalsHeld held;
    if (BackupWanted(target)) {
        EraseOldBackup();
        if (IOResult code = RenameToBackup(target); code != IOResult::Ok) return Refused(code);
    }
    Bind(target.SaveName);
    return WriteTextFile(target);
}

}  // namespace

void SaveFile() {
    if (std::optional<std::string> answer = AskSaveName()) {
        SaveTarget target = TargetOf(*answer);
        ed.Buf.Changed = SaveTo(target);
    }
    WriteFileNameBack();
}

bool WriteTextFile(const SaveTarget& target) {
    if (IOResult code = RewriteFile(target); code != IOResult::Ok) return CreationFailed(target, code);
    if (!WriteBufferText(io.File, ed.Buf) || !FlushFile() || !CloseFile()) {
        DiskErrorRecovery(target);
        return ed.Buf.Changed;
    }
    if (target.OwnName && !ed.Buf.LoadedInPart) ed.Buf.Kept = KeptVersion::UnderFileName;
    return false;
}

void DiskErrorRecovery(const SaveTarget& target) {
    bool ending = EndingSignalsHeld::Waiting();
    if (!ending) ErrorBox("Caution: *** Disk Error ***");
    io.File.Close();
    io.File.TakeResult();
    if (RestoreWanted(ending)) {
        if (!WritesBeside(target)) {  // else the file under the name was never touched
            io.File.EraseWritten();
            CheckIO(IOMode::Tolerant);
        }
        if (!target.OwnBackupName) PutBackupBack(target);
        Bind(ed.Buf.FileName);
    } else if (KeptUnderBackupName(target)) {
        WriteAt(1, MessageLine, Cfg().MessageAttr, std::string(51, ' '));
        ShowMessage(Cfg().ErrorAttr, "Latest version of file is " + ed.Buf.BackupName, AfterMessage::KeepText, Sound::Silent);
    }
    WriteAt(1, MessageLine, Cfg().MessageAttr, std::string(51, ' '));
}

void AskSaveChanges() {
    WriteAt(1, MessageLine, Cfg().MessageAttr, "Save changes (y/n):         ");
    GotoXY(23, MessageLine);
    int key = ReadKeyCode();
    WriteAt(23, MessageLine, Cfg().MessageAttr, std::string(1, static_cast<char>(key < 256 ? key : 0)));
    char letter = KeyLetter(key);
    if (letter == 'Y')
        SaveFile();
    else if (letter == 'N')
        ed.Buf.Changed = false;
}

bool ChangesSettled() {
    if (ed.Buf.Changed) AskSaveChanges();
    bool settled = !ed.Buf.Changed;
    if (!settled) {
        RefreshScreen(ScreenPart::Both);
        DrawFrame();
        ShowMessage(Cfg().MessageAttr, "Changes not saved...        ", AfterMessage::RestoreLine, Sound::Alarm);
    }
    return settled;
}

void SaveCommand() {
    SaveFile();
    DrawActiveWindow();
}

}  // namespace morvane
