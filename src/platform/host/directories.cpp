/*
 * Each function wraps a few POSIX calls and hands failure back as a value: false, an outcome, an
 * empty optional or an errno. They share no variables, but ChangeHostDirectory moves the whole
 * process, and with it what a relative path means to the others.
 */
#include "platform/host/directories.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>

namespace morvane {

bool ListHostFiles(const std::string& directory, const FileWanted& wanted, const FileTaker& take) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
    if (!dir) return false;
    int fd = dirfd(dir.get());
    while (dirent* entry = readdir(dir.get())) {
        unsigned char type = entry->d_type;
        // Some file systems report no type, so DT_UNKNOWN passes too; the stat below decides,
        // following links, and skips a dangling one.
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN) continue;
        if (!wanted(entry->d_name)) continue;
        struct stat info;
        if (fstatat(fd, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
        // The name is a view into the directory entry: a taker that keeps it must copy it.
        ListedFile facts{entry->d_name, static_cast<uint64_t>(info.st_size), info.st_mtim.tv_sec};
        if (!take(facts)) break;
    }
    return true;
}

EraseOutcome EraseHostEntry(const std::string& directory, std::string_view name) {
    std::string path = directory + "/" + std::string(name);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? EraseOutcome::Gone : EraseOutcome::Refused;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return EraseOutcome::Refused;
    if (unlink(path.c_str()) == 0) return EraseOutcome::Erased;
    // An entry that vanished since the lstat counts as gone, not refused.
    return errno == ENOENT ? EraseOutcome::Gone : EraseOutcome::Refused;
}

std::optional<uint64_t> HostFreeDiskBytes(const std::string& directory) {
    struct statvfs info;
    if (statvfs(directory.c_str(), &info) != 0) return std::nullopt;
    return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

int ChangeHostDirectory(const std::string& path) { return chdir(path.c_str()) == 0 ? 0 : errno; }

LocalTime UnpackTime(int64_t secondsSince1970) {
    std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    localtime_r(&time, &parts);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace morvane
