// How the run names files: DOS names on the host, or the host's own paths.
// Read once at start-up; everything above asks FilesMode().
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace morvane {

enum class FileSystemMode { Dos, Unix };

constexpr size_t HostNameMax = 255;   // bytes of one path component
constexpr size_t HostPathMax = 4095;  // bytes of a whole path

constexpr const char* FilesModeVariable = "MORVANE_FILES";

// The mode a value of MORVANE_FILES asks for: "dos", an empty or unset
// variable, or "unix"; nothing for any other value.
std::optional<FileSystemMode> FilesModeFromSetting(const std::string& value);

FileSystemMode FilesMode();
// Set once at start-up (and by tests); Dos until then.
void SetFilesMode(FileSystemMode mode);

inline bool UnixNames() { return FilesMode() == FileSystemMode::Unix; }

}  // namespace morvane
