#include "files/rescuenames.h"

#include "files/filenames.h"
#include "files/loading.h"
#include "platform/formats/dospath.h"
#include "platform/formats/filesmode.h"
#include "ui/toolkit.h"

namespace morvane {

namespace {

constexpr int FurtherNames = 9;  // after the first: SV1 to SV9, or .save.1 to .save.9
const char* const UnnamedText = "MORVANE";  // what a text without a file name is kept as
const std::string SaveSuffix = ".save";
constexpr size_t LongestSuffix = 7;  // ".save.9"

char Separator() { return UnixNames() ? '/' : '\\'; }

// Where the last component of a name begins.
size_t LastComponentStart(const std::string& name) {
    size_t cut = name.find_last_of(UnixNames() ? "/" : "\\:");
    return cut == std::string::npos ? 0 : cut + 1;
}

// The last component of a name: what stands in the home directory.
std::string LastComponent(const std::string& name) { return name.substr(LastComponentStart(name)); }

// Named after the file itself, in its directory: the backup rule applied to its own name alone.
std::vector<std::string> DosNames(const std::string& fileName) {
    size_t start = LastComponentStart(fileName);
    std::string directory = fileName.substr(0, start), own = fileName.substr(start);
    std::vector<std::string> names = {directory + NameWithExtension(own, "SAV")};
    for (int n = 1; n <= FurtherNames; ++n)
        names.push_back(directory + NameWithExtension(own, "SV" + std::to_string(n)));
    return names;
}

// A name too long for a suffix loses its start, never in the middle of a character.
std::string RoomForSuffix(const std::string& component) {
    size_t room = HostNameMax - LongestSuffix;
    if (component.size() <= room) return component;
    size_t from = component.size() - room;
    while (from < component.size() && (static_cast<unsigned char>(component[from]) & 0xC0) == 0x80) ++from;
    return component.substr(from);
}

std::vector<std::string> SaveSuffixNames(const std::string& fileName) {
    size_t start = LastComponentStart(fileName);
    std::vector<std::string> names = {fileName.substr(0, start) + RoomForSuffix(fileName.substr(start)) + SaveSuffix};
    for (int n = 1; n <= FurtherNames; ++n) names.push_back(names.front() + "." + std::to_string(n));
    return names;
}

std::string InDirectory(const std::string& directory, const std::string& name) {
    bool separated = !directory.empty() && directory.back() == Separator();
    return directory + (separated ? "" : std::string(1, Separator())) + name;
}

}  // namespace

std::string RescueHomeDirectory() {
    std::string home = Pc().Environment("HOME");
    return !home.empty() && home[0] == '/' ? NameOfHostPath(home) : "";
}

NamingRule RescueNamingRule() { return UnixNames() ? NamingRule::Unix : NamingRule::Dos; }

std::vector<std::string> RescueNamesBeside(const std::string& fileName, NamingRule rule) {
    std::string name = TrimmedName(fileName);
    if (name.empty()) return {};
    switch (rule) {
        case NamingRule::Dos: return DosNames(name);
        case NamingRule::Unix: return SaveSuffixNames(name);
    }
    return {};
}

std::vector<std::string> RescueNames(const std::string& fileName, const std::string& homeDirectory,
                                     NamingRule rule) {
    std::vector<std::string> beside = RescueNamesBeside(fileName, rule);
    std::vector<std::string> names = beside;
    if (homeDirectory.empty()) return names;
    std::vector<std::string> home = beside.empty() ? RescueNamesBeside(UnnamedText, rule) : beside;
    for (const std::string& name : home) names.push_back(InDirectory(homeDirectory, LastComponent(name)));
    return names;
}

}  // namespace morvane
