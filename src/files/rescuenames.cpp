#include "files/rescuenames.h"

#include "files/filenames.h"
#include "files/loading.h"
#include "platform/formats/filesmode.h"

namespace morvane {

namespace {

constexpr int FurtherNames = 9;  // after the first: SV1 to SV9, or .save.1 to .save.9
const char* const UnnamedText = "MORVANE";  // what a text without a file name is kept as

std::vector<std::string> DosNames(const std::string& fileName) {
    std::vector<std::string> names = {NameWithExtension(fileName, "SAV")};
    for (int n = 1; n <= FurtherNames; ++n) names.push_back(NameWithExtension(fileName, "SV" + std::to_string(n)));
    return names;
}

std::vector<std::string> SaveSuffixNames(const std::string& fileName) {
    std::vector<std::string> names = {fileName + ".save"};
    for (int n = 1; n <= FurtherNames; ++n) names.push_back(names.front() + "." + std::to_string(n));
    return names;
}

char Separator() { return UnixNames() ? '/' : '\\'; }

// The last component of a name: what stands in the home directory.
std::string LastComponent(const std::string& name) {
    size_t cut = name.find_last_of(UnixNames() ? "/" : "\\:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string InDirectory(const std::string& directory, const std::string& name) {
    bool separated = !directory.empty() && directory.back() == Separator();
    return directory + (separated ? "" : std::string(1, Separator())) + name;
}

}  // namespace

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
