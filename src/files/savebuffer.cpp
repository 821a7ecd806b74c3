#include "files/savebuffer.h"

#include "files/backupsetting.h"
#include "files/filenames.h"
#include "files/fileplace.h"
#include "files/rescuenames.h"
#include "files/textwriting.h"
#include "platform/formats/dospath.h"
#include "platform/formats/filesmode.h"
#include "platform/host/signalhold.h"
#include "platform/host/textfile.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

// Where a save goes, and what it has done to the previous version.
struct SaveTarget {
    std::string SaveName;  // spelled as on disk where it exists
    bool OwnName = false;  // the file's own name, letter case ignored, or the file itself
    bool OwnBackupName = false;  // the file is named as its own backup (NOTES.BCK)
    bool BackupTaken = false;    // the previous version now carries the backup name
    bool InPlace = false;        // the file itself is written over, its old text copied to the backup first
    FileFacts Previous;          // what stood under SaveName before
};

// Each step on disk has a file object of its own and answers with its result.
void Bind(TextFile& file, const std::string& name) { file.Assign(TrimmedName(name)); }

FileFacts FactsOf(const std::string& name) {
    TextFile file;
    Bind(file, name);
    return file.Facts();
}

FileIdentity IdentityOf(const std::string& name) {
    TextFile file;
    Bind(file, name);
    return file.Identity();
}

std::string PlacedBackupName(const FileBuffer& buffer) { return InBufferDirectory(buffer, buffer.BackupName); }

IOResult Erase(const std::string& name) {
    TextFile file;
    Bind(file, name);
    file.Erase();
    return file.TakeResult();
}

IOResult Rename(const std::string& from, const std::string& to) {
    TextFile file;
    Bind(file, from);
    file.Rename(to);
    return file.TakeResult();
}

SaveTarget TargetOf(const FileBuffer& buffer, const std::string& answer) {
    SaveTarget target;
    std::string own = TrimmedName(buffer.FileName);
    std::string placed = PlacedFileName(buffer);
    target.OwnName = ComparedName(TrimmedName(answer)) == ComparedName(own) || SameHostFile(answer, placed);
    target.SaveName = DiskSpelling(target.OwnName ? placed : answer);
    target.OwnBackupName = target.OwnName && ComparedName(own) == ComparedName(buffer.BackupName);
    target.Previous = FactsOf(target.SaveName);
    // In unix mode a file in a folder that takes no new file, or one that
    // other hard links share, keeps its inode: so its links, owner and mode stay.
    const FileFacts& p = target.Previous;
    target.InPlace = UnixNames() && target.OwnName && !target.OwnBackupName && p.regular && p.writable &&
                     (!p.folderTakesFiles || p.links > 1);
    return target;
}

// Why the save may not write at all: only regular files are replaced, and the
// only complete version is never written over.
IOResult Refusal(const FileBuffer& buffer, const SaveTarget& target) {
    if (target.Previous.exists && !target.Previous.regular) return IOResult::AccessDenied;
    bool overBackup = !target.OwnName && buffer.Kept == KeptVersion::UnderBackupName &&
                      SameHostFile(TrimmedName(target.SaveName), PlacedBackupName(buffer));
    bool partOverWhole = target.OwnBackupName && buffer.LoadedInPart;
    return overBackup || partOverWhole ? IOResult::AccessDenied : IOResult::Ok;
}

// A save under the file's own name makes a backup. After a failed or partial
// save the backup holds the version to keep: it stays, and the file under the
// name is simply written over.
bool BackupWanted(const FileBuffer& buffer, const SaveTarget& target) {
    return target.OwnName && !target.OwnBackupName && buffer.Kept != KeptVersion::UnderBackupName;
}

// The current file takes the backup name; Ok too when there is no file yet,
// else the result that forbids writing.
IOResult RenameToBackup(FileBuffer& buffer, SaveTarget& target) {
    IOResult code = Rename(target.SaveName, DiskSpelling(PlacedBackupName(buffer)));
    target.BackupTaken = code == IOResult::Ok;
    if (buffer.Kept == KeptVersion::UnderFileName)
        buffer.Kept = target.BackupTaken ? KeptVersion::UnderBackupName : KeptVersion::Nowhere;
    return code == IOResult::FileNotFound ? IOResult::Ok : code;
}

// The backup name's last component in the home directory (unix mode only).
std::string HomeBackupName(const std::string& home, const std::string& backupName) {
    std::string base = backupName.substr(backupName.rfind('/') + 1);  // npos + 1 is the whole name
    return home + (home.back() == '/' ? "" : "/") + base;
}

// Before a save in place: the backup receives a copy of the current file,
// beside it, or in the home directory when its folder takes no new file (the
// backup name then says so). Ok, or the result that forbids writing.
IOResult CopyToBackup(FileBuffer& buffer, SaveTarget& target) {
    TextFile beside;
    Bind(beside, PlacedBackupName(buffer));
    std::string home = RescueHomeDirectory();
    if (!beside.FolderTakesFiles() && !home.empty())
        buffer.BackupName = HomeBackupName(home, TrimmedName(buffer.BackupName));
    std::string backup = DiskSpelling(PlacedBackupName(buffer));
    Erase(backup);  // a missing backup is no failure
    TextFile current;
    Bind(current, target.SaveName);
    current.CopyTo(backup, CopyKind::NewFile);
    IOResult code = current.TakeResult();
    target.BackupTaken = code == IOResult::Ok;
    if (buffer.Kept == KeptVersion::UnderFileName)
        buffer.Kept = target.BackupTaken ? KeptVersion::UnderBackupName : KeptVersion::Nowhere;
    return code;
}

// The backup takes the file's name again, spelled as the file was; in place,
// its text goes back into the file.
void PutBackupBack(FileBuffer& buffer, const SaveTarget& target) {
    if (target.InPlace) {
        TextFile backup;
        Bind(backup, PlacedBackupName(buffer));
        backup.CopyTo(TrimmedName(target.SaveName), CopyKind::InPlace);
        if (backup.TakeResult() == IOResult::Ok && buffer.Kept == KeptVersion::UnderBackupName)
            buffer.Kept = KeptVersion::UnderFileName;
        return;
    }
    IOResult code = Rename(PlacedBackupName(buffer), target.OwnName ? TrimmedName(target.SaveName) : PlacedFileName(buffer));
    if (code == IOResult::Ok && buffer.Kept == KeptVersion::UnderBackupName) buffer.Kept = KeptVersion::UnderFileName;
}

// The version to keep carries the backup name (for NOTES.BCK, its own).
bool KeptUnderBackupName(const FileBuffer& buffer, const SaveTarget& target) {
    return buffer.Kept == KeptVersion::UnderBackupName ||
           (target.OwnBackupName && buffer.Kept == KeptVersion::UnderFileName);
}

// No backup guards a file named as its own backup, nor another file the
// save writes over: it is written beside them, and replaces them only once
// the new text is whole.
bool WritesBeside(const SaveTarget& target) {
    return target.Previous.exists && (target.OwnBackupName || !target.OwnName);
}

SaveOutcome NotWritten(IOResult code) { return {SaveResult::KeptAsItWas, code}; }

// The text written, flushed and closed: Ok, or the first failure.
IOResult WriteWhole(TextFile& out, const FileBuffer& buffer) {
    IOResult code = WriteBufferText(out, buffer);
    if (code == IOResult::Ok) {
        out.Flush();
        code = out.TakeResult();
    }
    if (code == IOResult::Ok) {
        out.Close();
        code = out.TakeResult();
    }
    return code;
}

// The half-written file gives way to the backup.
void PutPreviousBack(FileBuffer& buffer, const SaveTarget& target, TextFile& out) {
    // Beside, the file under the name was never touched; in place, the backup is copied back over it.
    if (!WritesBeside(target) && !target.InPlace) {
        out.EraseWritten();
        out.TakeResult();
    }
    if (!target.OwnBackupName) PutBackupBack(buffer, target);
}

// While the user is asked, an end from outside may come: the rescue then
// puts the previous version back first, as the answer yes would.
class PutBackBeforeRescue {
public:
    explicit PutBackBeforeRescue(std::function<void()> putBack) { Pc().SetRescueFirst(std::move(putBack)); }
    ~PutBackBeforeRescue() { Pc().SetRescueFirst(nullptr); }
    PutBackBeforeRescue(const PutBackBeforeRescue&) = delete;
    PutBackBeforeRescue& operator=(const PutBackBeforeRescue&) = delete;
};

bool RestoreAnswered(FileBuffer& buffer, const SaveTarget& target, TextFile& out, const RestoreQuestion& restoreWanted) {
    PutBackBeforeRescue meanwhile([&] { PutPreviousBack(buffer, target, out); });
    return restoreWanted();
}

// After a disk error: the half-written file gives way to the backup, or the
// backup is named as the latest version.
SaveOutcome Recover(FileBuffer& buffer, const SaveTarget& target, TextFile& out, IOResult code,
                    const RestoreQuestion& restoreWanted) {
    bool ending = EndingSignalsHeld::Waiting();
    out.Close();
    out.TakeResult();
    SaveOutcome outcome{SaveResult::Failed, code};
    if (ending || RestoreAnswered(buffer, target, out, restoreWanted)) {
        PutPreviousBack(buffer, target, out);
    } else {
        outcome.latestUnderBackupName = KeptUnderBackupName(buffer, target);
    }
    return outcome;
}

// In unix mode a new file that replaces the old one takes its extended
// attributes and ACLs, from wherever the old one now stands.
void CarryAttributes(const FileBuffer& buffer, const SaveTarget& target, TextFile& out) {
    if (!UnixNames() || target.InPlace || !target.Previous.exists) return;
    if (WritesBeside(target))
        out.TakeAttributesOf(TrimmedName(target.SaveName));
    else if (target.BackupTaken)
        out.TakeAttributesOf(DiskSpelling(PlacedBackupName(buffer)));
}

// MORVANE_BACKUP=none: the backup goes once the text stands whole under the
// name; after a load in part it holds the only whole version and stays.
void DropBackup(FileBuffer& buffer, const SaveTarget& target) {
    if (!target.BackupTaken || buffer.LoadedInPart || BackupSetting() != BackupKeeping::Removed) return;
    Erase(DiskSpelling(PlacedBackupName(buffer)));
}

SaveOutcome Write(FileBuffer& buffer, const SaveTarget& target, const RestoreQuestion& restoreWanted) {
    TextFile out;
    Bind(out, target.SaveName);
    out.Rewrite(target.Previous, WritesBeside(target) ? RewriteKind::ReplaceAtClose : RewriteKind::Truncate);
    if (IOResult code = out.TakeResult(); code != IOResult::Ok) {
        if (target.BackupTaken && !target.InPlace) PutBackupBack(buffer, target);
        return NotWritten(code);
    }
    CarryAttributes(buffer, target, out);
    if (IOResult code = WriteWhole(out, buffer); code != IOResult::Ok)
        return Recover(buffer, target, out, code, restoreWanted);
    if (target.OwnName && !buffer.LoadedInPart) buffer.Kept = KeptVersion::UnderFileName;
    if (target.OwnName) buffer.LinesCut = false;
    buffer.Changed = false;
    DropBackup(buffer, target);
    return {SaveResult::Saved};
}

// The version loaded still stands where the buffer keeps it, holding what the load left out.
bool LeftOutThere(const FileBuffer& buffer) {
    std::optional<std::string> kept = KeptVersionName(buffer);
    return !buffer.LeftOut.Present || (kept && IdentityOf(*kept) == buffer.LeftOut.Source);
}

bool Agreed(const Question& question) { return question && question(); }

// Before a save under the file's own name: another program's file is
// written over, and cut lines are saved cut, only when the user agrees.
// Nothing when the save may go on, else why it may not.
std::optional<SaveOutcome> Objection(FileBuffer& buffer, const SaveTarget& target, const SaveAgreements& agreed) {
    if (!target.OwnName) return std::nullopt;
    if (IdentityOf(target.SaveName) != buffer.OnDisk) {
        if (!Agreed(agreed.overwriteChanged)) return SaveOutcome{SaveResult::Declined};
        // What the load left out lived in the file written over: it went with it.
        if (!LeftOutThere(buffer)) buffer.LeftOut = {};
    }
    if (!LeftOutThere(buffer)) return NotWritten(IOResult::FileNotFound);
    if (buffer.LinesCut && !Agreed(agreed.saveCut)) return SaveOutcome{SaveResult::Declined};
    return std::nullopt;
}

SaveOutcome SaveUnderTarget(FileBuffer& buffer, SaveTarget& target, const RestoreQuestion& restoreWanted) {
    EndingSignalsHeld held;
    if (BackupWanted(buffer, target) && target.InPlace) {
        if (IOResult code = CopyToBackup(buffer, target); code != IOResult::Ok) return NotWritten(code);
    } else if (BackupWanted(buffer, target)) {
        Erase(DiskSpelling(PlacedBackupName(buffer)));  // a missing backup is no failure
        if (IOResult code = RenameToBackup(buffer, target); code != IOResult::Ok) return NotWritten(code);
    }
    return Write(buffer, target, restoreWanted);
}

}  // namespace

SaveOutcome SaveBuffer(FileBuffer& buffer, const std::string& name, const RestoreQuestion& restoreWanted,
                       const SaveAgreements& agreed) {
    SaveTarget target = TargetOf(buffer, name);
    if (IOResult refusal = Refusal(buffer, target); refusal != IOResult::Ok) return NotWritten(refusal);
    if (std::optional<SaveOutcome> objection = Objection(buffer, target, agreed)) return *objection;
    if (!target.OwnName && !LeftOutThere(buffer)) return NotWritten(IOResult::FileNotFound);
    SaveOutcome outcome = SaveUnderTarget(buffer, target, restoreWanted);
    // Whatever the save left under the name, the editor put there.
    if (target.OwnName) buffer.OnDisk = IdentityOf(target.SaveName);
    return outcome;
}

}  // namespace morvane
