/*
 * Interprets names by the mode that UnixNames() reports at each call: DOS names are walked
 * component by component against the disk, while host names at most get the home directory put in
 * front. DiskSpelling and SameHostFile build on ResolveDosPath and give up when its code is not
 * Ok. FinalTarget works on a host path directly and follows its links by editing the text. Results
 * describe the disk at the time of the call, and the same string can mean something else after a
 * mode change.
 */
#include "platform/formats/dospath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/formats/filesmode.h"

namespace morvane {

namespace {

struct ErrnoCode {
    int hostError;
    IOResult code;
};

// Several host errors share one result, so a result cannot be turned back into an errno value.
const ErrnoCode ErrnoCodes[] = {
    {ENOENT, IOResult::FileNotFound},     {ENOTDIR, IOResult::PathNotFound},
    {ENAMETOOLONG, IOResult::PathNotFound}, {ELOOP, IOResult::PathNotFound},
    {EMFILE, IOResult::TooManyOpenFiles}, {ENFILE, IOResult::TooManyOpenFiles},
    {EACCES, IOResult::AccessDenied},     {EPERM, IOResult::AccessDenied},
    {EISDIR, IOResult::AccessDenied},     {EEXIST, IOResult::AccessDenied},
    {EROFS, IOResult::WriteProtected},    {ENOSPC, IOResult::WriteError},
    {EDQUOT, IOResult::WriteError},       {EFBIG, IOResult::WriteError},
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
    // A directory that cannot be opened counts as one without a match, and MatchComponent then
    // keeps the name as typed.
    if (!dir) return {};
    // Entries come in no set order, so among names that differ only in case the file system
    // decides which is found. MatchComponent tries the exact name first, which keeps such files
    // apart when typed exactly.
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

HostPath Unresolved() { return HostPath{"", IOResult::PathNotFound}; }

constexpr int MaxLinkHops = 40;  // as the kernel allows

std::string LinkText(const std::string& path) {
    std::string text(4096, '\0');
    // readlink writes no terminating NUL and returns -1 on failure, so the text is cut to the
    // length returned. An empty text tells FinalTarget that the link could not be read.
    ssize_t length = readlink(path.c_str(), text.data(), text.size());
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return text;
}

// The drive and a leading "\" of a DOS name: what stays when its components are spelled anew.
size_t PrefixLength(const std::string& dosName) {
    // The result is 0 to 3: C:\A gives 3, C:A gives 2, \A gives 1 and A gives 0.
    size_t length = dosName.size() >= 2 && dosName[1] == ':' ? 2 : 0;
    return length < dosName.size() && dosName[length] == '\\' ? length + 1 : length;
}

// A host path as given, with a leading "~" standing for the home directory.
HostPath ResolveHostPath(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return Unresolved();
    // A tilde followed by anything but a slash, as in ~name/x, is an ordinary part of the path.
    bool home = name == "~" || name.rfind("~/", 0) == 0;
    const char* directory = home ? std::getenv("HOME") : nullptr;
    if (!directory || !*directory) return HostPath{name, IOResult::Ok};
    // Only the tilde is dropped, so with HOME set to /home/u the name ~/x becomes /home/u/x. With
    // HOME unset or empty the name has already been returned unchanged.
    return HostPath{directory + name.substr(1), IOResult::Ok};
}

std::string WorkingDirectory() {
    std::unique_ptr<char, void (*)(void*)> cwd(getcwd(nullptr, 0), std::free);
    return cwd ? cwd.get() : "/";
}

}  // namespace

HostPath ResolveDosPath(const std::string& fileName) {
    // This must come before the DOS checks, which would refuse every name with a slash in it.
    if (UnixNames()) return ResolveHostPath(fileName);
    if (fileName.empty() || fileName.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return Unresolved();
    std::string rest = fileName;
    if (rest.size() >= 2 && rest[1] == ':') {
        if (rest[0] != 'C' && rest[0] != 'c') return Unresolved();
        rest.erase(0, 2);
    }
    std::string path = !rest.empty() && rest[0] == '\\' ? "/" : "";
    std::vector<std::string> parts = SplitComponents(rest);
    for (size_t i = 0; i < parts.size(); ++i) {
        path = MatchComponent(path, parts[i]);
        bool last = i + 1 == parts.size();
        if (!last && !IsDirectory(path)) return Unresolved();
    }
    return HostPath{path.empty() ? "." : path, IOResult::Ok};
}

std::string FinalTarget(const std::string& path) {
    std::string current = path;
    // The bound ends a cycle of links, in which case the path reached after the last hop is
    // returned.
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target = LinkText(current);
        if (target.empty()) return current;
        size_t slash = current.rfind('/');
        // A relative target counts from the directory of its link: /a/b pointing to c leads to
        // /a/c. Without a slash in current, the target is already relative to the same directory.
        if (target[0] != '/' && slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        current = target;
    }
    return current;
}

std::string DiskSpelling(const std::string& fileName) {
    if (UnixNames()) return fileName;
    HostPath host = ResolveDosPath(fileName);
    if (host.code != IOResult::Ok) return fileName;
    size_t prefix = PrefixLength(fileName);
    std::vector<std::string> typed = SplitComponents(fileName.substr(prefix));
    std::vector<std::string> found;
    for (size_t start = 0; start <= host.path.size();) {
        // find returns npos, the largest size_t, when no slash is left, and min turns that into
        // the end of the path.
        size_t stop = std::min(host.path.find('/', start), host.path.size());
        if (stop > start) found.push_back(host.path.substr(start, stop - start));
        start = stop + 1;
    }
    if (found.size() < typed.size()) return fileName;
    // Only the prefix is copied from the typed text. Doubled and trailing backslashes are lost as
    // the components are joined again.
    std::string spelled = fileName.substr(0, prefix);
    // Components are paired from the end, because the host path can hold more than were typed: C:
    // alone resolves to ".", which is one found and none typed, and comes back as C:.
    for (size_t i = 0; i < typed.size(); ++i)
        spelled += (i ? "\\" : "") + found[found.size() - typed.size() + i];
    return spelled;
}

bool SameHostFile(const std::string& fileName, const std::string& otherFileName) {
    HostPath one = ResolveDosPath(fileName), other = ResolveDosPath(otherFileName);
    struct stat a, b;
    // Device and inode together identify a file. The order matters, as a and b are filled only
    // once both stat calls succeed; a name that does not exist is therefore not even the same as
    // itself.
    return one.code == IOResult::Ok && other.code == IOResult::Ok && stat(one.path.c_str(), &a) == 0 &&
           stat(other.path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string CurrentDirectoryName() { return NameOfHostPath(WorkingDirectory()); }

std::string NameOfHostPath(std::string hostPath) {
    if (UnixNames()) return hostPath;
    for (char& c : hostPath)
        if (c == '/') c = '\\';
    return "C:" + hostPath;
}

IOResult DosResultCode(int hostError, IOResult fallback) {
    for (const ErrnoCode& entry : ErrnoCodes)
        if (entry.hostError == hostError) return entry.code;
    return fallback;
}

}  // namespace morvane
