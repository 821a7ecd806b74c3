// Loading a text file into the active buffer.
#pragma once

#include <string>

#include "core/editor.h"

namespace morvane {

bool LoadFile();
// Before the title: the file named first on the command line is read in the
// background meanwhile, for the first load to take. Nothing the user sees
// depends on it.
void PrepareFirstLoad();
LineRecord* ReadTextFile();
// F2: load another file into the active buffer.
void LoadAnotherFile();
// The backup name of a file name: the base up to the first "." or blank, then ".BCK".
std::string DeriveBackupName(const std::string& fileName);
// The same rule with another extension.
std::string NameWithExtension(const std::string& fileName, const std::string& extension);

}  // namespace morvane
