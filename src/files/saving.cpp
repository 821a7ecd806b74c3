#include "files/saving.h"

#include <optional>
#include <string>

#include "core/editor.h"
#include "core/namefield.h"
#include "core/window.h"
#include "files/filenames.h"
#include "files/ioerrors.h"
#include "files/savebuffer.h"
#include "ui/errorbox.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace morvane {

namespace {

const std::string SavePrompt = "Save file: ";
constexpr int RecoveryColumns = 51;  // the MessageLine the restore question and its answer cover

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

// After a disk error: the box, then the question, read as a console line.
bool AskRestore() {
    ErrorBox("Caution: *** Disk Error ***");
    Pc().DiscardTypeahead();
    WriteAt(1, MessageLine, Cfg().ErrorAttr, "Do you want to restore file from BCK (Y/N):   ");
    GotoXY(45, MessageLine);
    std::string answer = Pc().ConsoleReadLine();
    ForgetShownScreen();
    return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
}

// A single-key question on the MessageLine, answered at the blank after it:
// Y or y is yes, any other key no.
bool AskYesNo(const std::string& question) {
    int answerColumn = static_cast<int>(question.size()) + 2;
    ScrollRect(1, MessageLine, StatusFields().ModeText - 1, MessageLine, 0, Cfg().MessageAttr);
    WriteAt(1, MessageLine, Cfg().MessageAttr, question);
    GotoXY(answerColumn, MessageLine);
    int key = ReadKeyCode();
    WriteAt(answerColumn, MessageLine, Cfg().MessageAttr, std::string(1, static_cast<char>(key < 256 ? key : 0)));
    return KeyLetter(key) == 'Y';
}

bool AskOverwriteChanged() { return AskYesNo("File changed on disk - overwrite (y/n)?"); }
bool AskSaveCut() { return AskYesNo("Lines were cut at load - save them cut (y/n)?"); }

void ClearRecoveryLine() { WriteAt(1, MessageLine, Cfg().MessageAttr, std::string(RecoveryColumns, ' ')); }

void TellOutcome(const SaveOutcome& outcome) {
    switch (outcome.result) {
        case SaveResult::Saved:
        case SaveResult::Declined: break;
        // Nothing is lost: the user may save elsewhere.
        case SaveResult::KeptAsItWas: ErrorBox(IOErrorText(outcome.code)); break;
        case SaveResult::Failed:
            if (outcome.latestUnderBackupName) {
                ClearRecoveryLine();
                ShowMessage(Cfg().ErrorAttr, "Latest version of file is " + ed.Buf.BackupName, AfterMessage::KeepText,
                            Sound::Silent);
            }
            ClearRecoveryLine();
            break;
    }
}

}  // namespace

void SaveFile() {
    if (std::optional<std::string> answer = AskSaveName()) {
        FileIdentity before = ed.Buf.OnDisk;
        TellOutcome(SaveBuffer(ed.Buf, *answer, AskRestore, SaveAgreements{AskOverwriteChanged, AskSaveCut}));
        // The other buffer on the same file sees this save as the editor's own write, not another program's.
        if (before.exists && ed.SecBuf.TopLine && ed.SecBuf.OnDisk == before) ed.SecBuf.OnDisk = ed.Buf.OnDisk;
    }
    WriteFileNameBack();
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

}  // namespace morvane
