// The host's directories as the utilities need them: the files of one
// directory and erasing one of them, the free space of its file system, the
// current directory, and time stamps in local time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct ListedFile {
    std::string_view name;
    uint64_t size = 0;     // bytes
    int64_t modified = 0;  // seconds since 1970
};

// Whether a name is worth looking at, and what to do with a listed file
// (false: stop listing).
using FileWanted = std::function<bool(std::string_view name)>;
using FileTaker = std::function<bool(const ListedFile&)>;

// The regular files of directory, and symbolic links to regular files, in the
// order the system delivers them; a name that wanted refuses is not looked at.
// False when the directory cannot be read.
bool ListHostFiles(const std::string& directory, const FileWanted& wanted, const FileTaker& take);
enum class EraseOutcome {
    Erased,
    Gone,     // no entry of that name
    Refused,  // not a file or a link, or the system would not erase it
};
// Erases the entry spelt exactly name in directory, a regular file or a
// symbolic link: a link itself, never what it points to.
EraseOutcome EraseHostEntry(const std::string& directory, std::string_view name);
// The bytes available to the user on the directory's file system.
std::optional<uint64_t> HostFreeDiskBytes(const std::string& directory);
// 0, or the errno of the failed change.
int ChangeHostDirectory(const std::string& path);

struct LocalTime {
    int year, month, day, hour, minute, second;
};
LocalTime UnpackTime(int64_t secondsSince1970);

}  // namespace morvane
