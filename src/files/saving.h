// Saving the active file, with the backup copy and the recovery from a disk error.
// Whatever fails, the disk keeps, under FileName or BackupName, the version
// the file had when it was loaded or the text of a save that completed.
#pragma once

#include <string>

#include "platform/host/textfile.h"

namespace morvane {

// Where a save goes, and what it has done to the previous version.
struct SaveTarget {
    std::string SaveName;  // spelled as on disk where it exists
    bool OwnName = false;  // the file's own name, letter case ignored, or the file itself
    bool OwnBackupName = false;  // the file is named as its own backup (NOTES.BCK)
    bool BackupTaken = false;    // the previous version now carries the backup name
    FileFacts Previous;          // what stood under SaveName before
};

void SaveFile();
bool WriteTextFile(const SaveTarget& target);
void DiskErrorRecovery(const SaveTarget& target);
void AskSaveChanges();
// Before F2 and F4 throw the text away: asks about unsaved changes; false, after
// "Changes not saved...", when they remain. The cursor is put back.
bool ChangesSettled();
// F3: save, then redraw the active window.
void SaveCommand();

}  // namespace morvane
