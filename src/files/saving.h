// Saving the active file, with the backup copy and the recovery from a disk error.
#pragma once

#include <string>

namespace morvane {

// Where a save goes, and what it has done to the previous version.
struct SaveTarget {
    std::string SaveName;  // blank-padded
    bool OwnName = false;  // the file's own name, letter case ignored
    bool BackupTaken = false;  // the previous version now carries the backup name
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
