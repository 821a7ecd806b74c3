// Whether a save keeps the backup it made: MORVANE_BACKUP, read at each save.
#pragma once

namespace morvane {

inline constexpr const char* BackupVariable = "MORVANE_BACKUP";

enum class BackupKeeping {
    Kept,     // the previous version stays under the backup name (unset, or any value but none)
    Removed,  // none: the backup goes once the save has completed
};

BackupKeeping BackupSetting();

}  // namespace morvane
