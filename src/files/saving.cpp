#include "files/saving.h"

#include "core/editor.h"
#include "core/linestore.h"
#include "core/window.h"
#include "files/filenames.h"
#include "files/ioerrors.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

std::string ComparisonCopy(const std::string& name) { return UpperCased(Padded(name, NameLength)); }

void Bind(const std::string& name) {
    ed.File.Assign(TrimmedName(name));
    CheckIO(IOMode::Fatal);
}

// The old backup goes, and the current file takes the backup name.
bool TakeBackup(const std::string& saveName) {
    Bind(ed.Buf.BackupName);
    ed.File.Erase();
    CheckIO(IOMode::Tolerant);
    Bind(saveName);
    ed.File.Rename(TrimmedName(ed.Buf.BackupName));
    return ed.File.TakeResult() == 0;
}

// The output file could not be created: nothing is lost, the user may save elsewhere.
void CreationFailed(const SaveTarget& target, int code) {
    ErrorBox(IOErrorText(code));
    if (!target.BackupTaken) return;
    Bind(ed.Buf.BackupName);
    ed.File.Rename(TrimmedName(ed.Buf.FileName));
    CheckIO(IOMode::Tolerant);
}

bool WriteLines() {
    for (LineRecord* line = FirstLine(ed.Buf.TopLine); line; line = line->next) {
        ed.File.Write(line->characters, line->length);
        ed.File.WriteLineEnd();
        if (ed.File.TakeResult() != 0) return false;
    }
    return true;
}

}  // namespace

void SaveFile() {
    int x = WhereX(), y = WhereY();
    std::string answer = InputLine("Save file: ", TrimmedName(ed.Buf.FileName), 1, 24, NameLength,
                                   Cfg().MessageAttr);
    if (!IsEscText(answer)) {
        SaveTarget target;
        target.SaveName = Padded(answer, NameLength);
        target.OwnName = ComparisonCopy(target.SaveName) == ComparisonCopy(ed.Buf.FileName);
        if (target.OwnName) target.BackupTaken = TakeBackup(target.SaveName);
        Bind(target.SaveName);
        ed.Buf.Changed = WriteTextFile(target);
    }
    WriteFileNameBack();
    GotoXY(x, y);
}

bool WriteTextFile(const SaveTarget& target) {
    TextFile& file = ed.File;
    file.Rewrite();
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
    return false;
}

void DiskErrorRecovery(const SaveTarget& target) {
    ErrorBox("Caution: *** Disk Error ***");
    ed.File.Close();
    ed.File.TakeResult();
    Pc().DiscardTypeahead();
    WriteAt(1, MessageLine, Cfg().ErrorAttr, "Do you want to restore file from BCK (Y/N):   ");
    GotoXY(45, MessageLine);
    std::string answer = Pc().ConsoleReadLine();
    if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) {
        ed.File.Erase();
        CheckIO(IOMode::Tolerant);
        Bind(ed.Buf.BackupName);
        ed.File.Rename(TrimmedName(ed.Buf.FileName));
        CheckIO(IOMode::Tolerant);
        Bind(ed.Buf.FileName);
    } else if (target.BackupTaken) {  // only a backup made by this save holds the latest version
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
