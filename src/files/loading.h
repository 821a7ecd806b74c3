// Loading a text file into the active buffer.
#pragma once

#include "core/editor.h"

namespace morvane {

bool LoadFile();
// While the title shows: the memory that the first load's records will take
// is faulted in meanwhile, so that the load need not wait for it. Nothing the
// user sees depends on it.
void PrepareFirstLoad();
LineRecord* ReadTextFile();
// F2: load another file into the active buffer.
void LoadAnotherFile();
// The backup name of a file name: the base up to the first "." or blank, then ".BCK".
std::string DeriveBackupName(const std::string& fileName);

}  // namespace morvane
