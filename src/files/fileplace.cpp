/*
 * Builds the disk names of a buffer's file and backup by joining them to the buffer's Directory.
 * Names are trimmed first, and anchored ones pass through unchanged. The functions only read the
 * buffer, so a later change to its names or Kept shows in the next call.
 */
#include "files/fileplace.h"

#include "files/filenames.h"
#include "platform/formats/filesmode.h"

namespace morvane {

namespace {

bool HasDrive(const std::string& name) { return name.size() >= 2 && name[1] == ':'; }

// A name that does not depend on the current directory.
bool Anchored(const std::string& name) {
    if (UnixNames()) return name.rfind('/', 0) == 0 || name == "~" || name.rfind("~/", 0) == 0;
    // C:A.TXT is not anchored: without a backslash after the drive it still depends on that
    // drive's current directory.
    size_t start = HasDrive(name) ? 2 : 0;
    return start < name.size() && name[start] == '\\';
}

}  // namespace

std::string InBufferDirectory(const FileBuffer& buffer, const std::string& name) {
    std::string trimmed = TrimmedName(name);
    if (buffer.Directory.empty() || trimmed.empty() || Anchored(trimmed)) return trimmed;
    char separator = UnixNames() ? '/' : '\\';
    // The drive is dropped because Directory goes in front: C:\WORK and C:A.TXT give
    // C:\WORK\A.TXT.
    std::string relative = !UnixNames() && HasDrive(trimmed) ? trimmed.substr(2) : trimmed;
    bool separated = buffer.Directory.back() == separator;
    return buffer.Directory + (separated ? "" : std::string(1, separator)) + relative;
}

std::string PlacedFileName(const FileBuffer& buffer) { return InBufferDirectory(buffer, buffer.FileName); }

std::optional<std::string> KeptVersionName(const FileBuffer& buffer) {
    switch (buffer.Kept) {
        case KeptVersion::UnderFileName: return PlacedFileName(buffer);
        case KeptVersion::UnderBackupName: return InBufferDirectory(buffer, buffer.BackupName);
        case KeptVersion::Nowhere: break;
    }
    return std::nullopt;
}

}  // namespace morvane
