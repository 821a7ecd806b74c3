/*
 * Only the exact lower-case value none selects removal; each call asks the environment again.
 */
#include "files/backupsetting.h"

#include <string>

#include "ui/toolkit.h"

namespace morvane {

BackupKeeping BackupSetting() {
    return Pc().Environment(BackupVariable) == "none" ? BackupKeeping::Removed : BackupKeeping::Kept;
}

}  // namespace morvane
