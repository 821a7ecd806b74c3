/*
 * Resolves a DOS name by walking its components from left to right, matching each one against the
 * directory the earlier ones led to. A path built so far may be empty, which stands for the
 * current directory: Join then adds no slash, and the helpers that open or test a directory use
 * "." in its place. Nothing is cached, so a result reflects the disk only at the time of the call.
 * The way back to a DOS name and the errno lookup do not depend on that walk.
 */
#include "platform/dospath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace morvane {

namespace {

constexpr int PathNotFound = 3;

struct ErrnoCode {
    int hostError;
    int code;
};

const ErrnoCode ErrnoCodes[] = {
    {ENOENT, 2},       {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {ELOOP, 3},   {EMFILE, 4},
    {ENFILE, 4},       {EACCES, 5},   {EPERM, 5},        {EISDIR, 5},  {EEXIST, 5},
    {EROFS, 150},      {ENOSPC, 101}, {EDQUOT, 101},     {EFBIG, 101},
};

std::vector<std::string> SplitComponents(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t stop = text.find('\\', start);
        if (stop == std::string::npos) stop = text.size();
        if (stop > start) parts.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

std::string Join(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

// The entry of directory that is name up to letter case, or "" when there is none.
std::string FindIgnoringCase(const std::string& directory, const std::string& name) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.empty() ? "." : directory.c_str()),
                                            closedir);
    if (!dir) return {};
    while (dirent* entry = readdir(dir.get()))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) return entry->d_name;
    return {};
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info;
    // lstat examines the entry itself, so a link whose target is missing still counts as an
    // existing name.
    return lstat(path.c_str(), &info) == 0;
}

// One component against what exists in directory: the exact name first, then
// any case; a name that does not exist keeps the case typed.
std::string MatchComponent(const std::string& directory, const std::string& name) {
    std::string exact = Join(directory, name);
    if (name == "." || name == ".." || Exists(exact)) return exact;
    std::string found = FindIgnoringCase(directory, name);
    return found.empty() ? exact : Join(directory, found);
}

HostPath Unresolved() { return HostPath{"", PathNotFound}; }

}  // namespace

HostPath ResolveDosPath(const std::string& dosName) {
    // The length 2 keeps the NUL in the search set; without it the literal would end after the
    // slash.
    if (dosName.empty() || dosName.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return Unresolved();
    std::string rest = dosName;
    if (rest.size() >= 2 && rest[1] == ':') {
        if (rest[0] != 'C' && rest[0] != 'c') return Unresolved();
        // Only the drive goes, so C:A stays relative to the current directory while C:\A starts at
        // the root.
        rest.erase(0, 2);
    }
    std::string path = !rest.empty() && rest[0] == '\\' ? "/" : "";
    std::vector<std::string> parts = SplitComponents(rest);
    for (size_t i = 0; i < parts.size(); ++i) {
        path = MatchComponent(path, parts[i]);
        bool last = i + 1 == parts.size();
        // The last component may be missing, so that a new file can be named; those before it must
        // be directories, or links to directories.
        if (!last && !IsDirectory(path)) return Unresolved();
    }
    return HostPath{path.empty() ? "." : path, 0};
}

std::string CurrentDosDirectory() {
    // Given a null buffer, getcwd allocates one with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> cwd(getcwd(nullptr, 0), std::free);
    std::string host = cwd ? cwd.get() : "/";
    for (char& c : host)
        if (c == '/') c = '\\';
    return "C:" + host;
}

int DosResultCode(int hostError, int fallback) {
    for (const ErrnoCode& entry : ErrnoCodes)
        if (entry.hostError == hostError) return entry.code;
    return fallback;
}

}  // namespace morvane
