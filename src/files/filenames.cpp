/*
 * Checks file names and prepares them for opening and comparing. The public functions ask
 * UnixNames() on each call, so DOS and host rules switch with the mode. Nothing is remembered
 * between calls, and none of them touches the disk.
 */
#include "files/filenames.h"

#include <algorithm>
#include <cctype>

#include "core/editor.h"
#include "platform/formats/filesmode.h"

namespace morvane {

namespace {

bool IsDriveLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPathChar(char c) { return c == '.' || IsDigit(c) || c == ':' || IsDriveLetter(c) || c == '\\'; }
bool IsNameChar(char c) {
    static const std::string Extra = "!#$%&-.:@_";
    return IsDigit(c) || IsDriveLetter(c) || Extra.find(c) != std::string::npos;
}

bool CheckDosName(const std::string& name) {
    std::string s = UpperCased(name.substr(0, 28));
    std::string t = s;
    bool ok = true;
    size_t colon = s.find(':');
    if (colon == 1 && IsDriveLetter(s[0]))
        s.erase(0, 2);
    else if (colon != std::string::npos)
        ok = false;
    if (s.find(':') != std::string::npos) ok = false;
    // For C:\WORK\A.TXT, s becomes A.TXT while t, still holding drive and path, gets its own
    // narrower character test below.
    if (size_t slash = s.rfind('\\'); slash != std::string::npos)
        s.erase(0, slash + 1);
    else
        t.clear();
    if (!t.empty()) {
        if (size_t at = t.find(s); at != std::string::npos && !s.empty()) t.erase(at, s.size());
        for (char c : t)
            if (!IsPathChar(c)) ok = false;
    }
    if (s.empty()) return false;
    // The first dot needs 1 to 8 characters before it: README.TXT has it at index 6 and passes,
    // .TXT at 0 fails.
    if (size_t dot = s.find('.'); dot != std::string::npos && (dot == 0 || dot > 8)) ok = false;
    if (s.size() == 2 && s[1] == ':') ok = false;
    for (char c : s)
        if (!IsNameChar(c)) ok = false;
    return ok;
}

// The host refuses only what it cannot hold.
bool CheckHostPath(const std::string& path) {
    if (path.empty() || path.size() > HostPathMax || path.find('\0') != std::string::npos) return false;
    // Measures each piece between slashes: a/bc gives 1 and 2 bytes, then start is 5, past size 4,
    // and the loop ends.
    for (size_t start = 0; start <= path.size();) {
        size_t stop = std::min(path.find('/', start), path.size());
        if (stop - start > HostNameMax) return false;
        start = stop + 1;
    }
    return true;
}

}  // namespace

std::string UpperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

bool CheckFileName(const std::string& name) { return UnixNames() ? CheckHostPath(name) : CheckDosName(name); }

// Without a blank, find gives npos and the DOS name comes back whole.
std::string TrimmedName(const std::string& name) { return UnixNames() ? name : name.substr(0, name.find(' ')); }

std::string ComparedName(const std::string& name) { return UnixNames() ? name : UpperCased(name); }

}  // namespace morvane
