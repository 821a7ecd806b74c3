#include "files/saving.h"

#include <optional>

#include "core/editor.h"
#include "core/linestore.h"
#include "core/namefield.h"
#include "core/window.h"
#include "files/filenames.h"
#include "files/ioerrors.h"
#include "platform/dospath.h"
#include "platform/signalhold.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

constexpr int FileNotFound = 2;
constexpr int AccessDenied = 5;

void Bind(const std::string& name) {
    ed.File.Assign(TrimmedName(name));
    CheckIO(IOMode::Fatal);
}

const std::string SavePrompt = "Save file: ";

// The name at "Save file: ", judged as at loading (the file's own name passes
// as it stands); nothing after Esc. A refused name is offered again.
std::optional<std::string> AskSaveName() {
    std::string own = TrimmedName(ed.Buf.FileName);
    std::string offered = own;
    for (;;) {
        NamePromptField field = NamePrompt(SavePrompt, 1);
        std::string answer = InputLine(SavePrompt, offered, 1, MessageLine, field.width, Cfg().MessageAttr,
                                       FieldCharacters::AnyGlyph, field.shown)
                                 .substr(0, HeldNameLength());
        if (IsEscText(answer)) return std::nullopt;
        if (answer == own || CheckFileName(answer)) return answer;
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
    target.Previous = ed.File.Facts();
    return target;
}

// Why the save may not write at all: only regular files are replaced, and the
// only complete version is never written over.
int Refusal(const SaveTarget& target) {
    if (target.Previous.exists && !target.Previous.regular) return AccessDenied;
    bool overBackup = !target.OwnName && ed.Buf.Kept == KeptVersion::UnderBackupName &&
                      SameHostFile(TrimmedName(target.SaveName), TrimmedName(ed.Buf.BackupName));
    bool partOverWhole = target.OwnBackupName && ed.Buf.LoadedInPart;
    return overBackup || partOverWhole ? AccessDenied : 0;
}

// The old backup goes, the current file takes the backup name. After a failed
// or partial save the backup holds the version to keep: it stays, and the file
// under the name is simply written over. 0, or the code that forbids writing.
int TakeBackup(SaveTarget& target) {
    if (target.OwnBackupName || ed.Buf.Kept == KeptVersion::UnderBackupName) return 0;
    Bind(DiskSpelling(TrimmedName(ed.Buf.BackupName)));
    ed.File.Erase();
    CheckIO(IOMode::Tolerant);
    Bind(target.SaveName);
    ed.File.Rename(DiskSpelling(TrimmedName(ed.Buf.BackupName)));
    int code = ed.File.TakeResult();
    target.BackupTaken = code == 0;
    if (ed.Buf.Kept == KeptVersion::UnderFileName)
        ed.Buf.Kept = target.BackupTaken ? KeptVersion::UnderBackupName : KeptVersion::Nowhere;
    return code == FileNotFound ? 0 : code;
}

// The backup takes the file's name again, spelled as the file was.
void PutBackupBack(const SaveTarget& target) {
    Bind(ed.Buf.BackupName);
    ed.File.Rename(TrimmedName(target.OwnName ? target.SaveName : ed.Buf.FileName));
    if (ed.File.TakeResult() == 0 && ed.Buf.Kept == KeptVersion::UnderBackupName)
        ed.Buf.Kept = KeptVersion::UnderFileName;
}

// The version to keep carries the backup name (for NOTES.BCK, its own).
bool KeptUnderBackupName(const SaveTarget& target) {
    return ed.Buf.Kept == KeptVersion::UnderBackupName ||
           (target.OwnBackupName && ed.Buf.Kept == KeptVersion::UnderFileName);
}

// The save cannot even begin, or create its file: nothing is lost, the user may save elsewhere.
bool Refused(int code) {
    ErrorBox(IOErrorText(code));
    return ed.Buf.Changed;
}

void CreationFailed(const SaveTarget& target, int code) {
    Refused(code);
    if (target.BackupTaken) PutBackupBack(target);
}

bool WriteLines() {
    for (LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next) {
        ed.File.Write(line->characters, line->length);
        ed.File.WriteLineEnd();
        if (ed.File.TakeResult() != 0) return false;
    }
    return true;
}

// Signals that would end the editor wait until the disk holds a version again.
bool SaveTo(SaveTarget& target) {
    int code = Refusal(target);
    if (code == 0) {
        EndingSignalsHeld held;
        code = target.OwnName ? TakeBackup(target) : 0;
        if (code == 0) {
            Bind(target.SaveName);
            return WriteTextFile(target);
        }
    }
    return Refused(code);
}

}  // namespace

void SaveFile() {
    int x = WhereX(), y = WhereY();
    if (std::optional<std::string> answer = AskSaveName()) {
        SaveTarget target = TargetOf(*answer);
        ed.Buf.Changed = SaveTo(target);
    }
    WriteFileNameBack();
    GotoXY(x, y);
}

bool WriteTextFile(const SaveTarget& target) {
    TextFile& file = ed.File;
    bool replaceWhenDone = target.OwnBackupName && target.Previous.exists;
    file.Rewrite(target.Previous, replaceWhenDone ? RewriteKind::ReplaceAtClose : RewriteKind::Truncate);
    if (int code = file.TakeResult(); code != 0) {
        CreationFailed(target, code);
        return ed.Buf.Changed;
    }
    bool written = WriteLines();
    if (written) {
        file.Flush();
        written = file.TakeResult() == 0;
    }
    if (written) {
        file.Close();
        written = file.TakeResult() == 0;
    }
    if (!written) {
        DiskErrorRecovery(target);
        return ed.Buf.Changed;
    }
    if (target.OwnName && !ed.Buf.LoadedInPart) ed.Buf.Kept = KeptVersion::UnderFileName;
    return false;
}

// A signal that came during the save answers yes at once: the editor is to
// end, and the half-written file may not stand under the name.
void DiskErrorRecovery(const SaveTarget& target) {
    bool ending = EndingSignalsHeld::Waiting();
    if (!ending) ErrorBox("Caution: *** Disk Error ***");
    ed.File.Close();
    ed.File.TakeResult();
    std::string answer = "Y";
    if (!ending) {
        Pc().DiscardTypeahead();
        WriteAt(1, MessageLine, Cfg().ErrorAttr, "Do you want to restore file from BCK (Y/N):   ");
        GotoXY(45, MessageLine);
        answer = Pc().ConsoleReadLine();
    }
    if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) {
        if (!target.OwnBackupName) {  // there the file was never touched
            ed.File.Erase();
            CheckIO(IOMode::Tolerant);
            PutBackupBack(target);
        }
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
    int x = WhereX(), y = WhereY();
    if (ed.Buf.Changed) AskSaveChanges();
    bool settled = !ed.Buf.Changed;
    if (!settled) {
        GotoXY(x, y);  // the demark line's arrows follow the cursor
        RefreshScreen(ScreenPart::Both);
        ShowMessage(Cfg().MessageAttr, "Changes not saved...        ", AfterMessage::RestoreLine, Sound::Alarm);
    }
    GotoXY(x, y);
    return settled;
}

void SaveCommand() {
    SaveFile();
    DrawActiveWindow();
}

}  // namespace morvane
