// The names a rescued text may take: beside its file first, then in the home
// directory. The caller tries them in order and never writes over one in use.
#pragma once

#include <string>
#include <vector>

namespace morvane {

// How a rescue name is formed from the file's name.
enum class NamingRule {
    Dos,   // the backup-name rule on the file's own name with the extension SAV, then SV1 to SV9
    Unix,  // the whole name with ".save", then ".save.1" to ".save.9"; its start cut where it would pass 255 bytes
};
// The rule of the files mode in use.
NamingRule RescueNamingRule();
// The home directory as a name; empty without an absolute $HOME.
std::string RescueHomeDirectory();

// Every name to try for the text of fileName (blank-padded or not; empty when
// the text has no name yet), in order. homeDirectory is a DOS name, empty when
// there is none: then only the names beside the file are offered.
std::vector<std::string> RescueNames(const std::string& fileName, const std::string& homeDirectory,
                                     NamingRule rule);

// The names beside the file alone, in the same order: where a rescue is looked for.
std::vector<std::string> RescueNamesBeside(const std::string& fileName, NamingRule rule);

}  // namespace morvane
