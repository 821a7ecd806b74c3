// Where a buffer's own names stand on disk: in the directory that was
// current when it was loaded, whatever the current directory is now, so that
// a change of directory never sends its save, backup or rescue elsewhere.
#pragma once

#include <optional>
#include <string>

#include "text/buffer.h"

namespace morvane {

// The name (the buffer's FileName or BackupName, padded or not) as a name
// that holds wherever the current directory is.
std::string InBufferDirectory(const FileBuffer& buffer, const std::string& name);
// Its own file's name so.
std::string PlacedFileName(const FileBuffer& buffer);
// The name under which the disk holds the version no save may erase, placed so; nothing when none does.
std::optional<std::string> KeptVersionName(const FileBuffer& buffer);

}  // namespace morvane
