// Loading a text file into the active buffer.
#pragma once

#include <string>

#include "core/editor.h"
#include "platform/host/textfile.h"

namespace morvane {

bool LoadFile();
// Before the title: the file named first on the command line is read in the
// background meanwhile, for the first load to take. Nothing the user sees
// depends on it.
void PrepareFirstLoad();
// The file bound to the buffer's name, read into the active buffer.
LineRecord* ReadTextFile(TextFile& file);
// F2: load another file into the active buffer.
void LoadAnotherFile();
// The backup name of a file name: the base up to the first "." or blank, then ".BCK".
std::string DeriveBackupName(const std::string& fileName);
// The same rule with another extension.
std::string NameWithExtension(const std::string& fileName, const std::string& extension);

}  // namespace morvane
