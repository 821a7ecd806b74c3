/*
 * Holds the one file naming mode of the whole process; parsing a setting does not store it, so the
 * result must be passed to SetFilesMode.
 */
#include "platform/formats/filesmode.h"

namespace morvane {

namespace {

FileSystemMode mode = FileSystemMode::Dos;

}  // namespace

std::optional<FileSystemMode> FilesModeFromSetting(const std::string& value) {
    if (value.empty() || value == "dos") return FileSystemMode::Dos;
    if (value == "unix") return FileSystemMode::Unix;
    return std::nullopt;
}

FileSystemMode FilesMode() { return mode; }

void SetFilesMode(FileSystemMode chosen) { mode = chosen; }

}  // namespace morvane
