// Directory masks: the directory prefix of a mask, what a typed answer stands
// for, and whether a file name matches.
#pragma once

#include <string>

namespace morvane {

// Up to and including the last "\", or else a leading drive ("C:"); "" without
// either. A host path's prefix ends at its last "/".
std::string DirectoryPrefix(const std::string& mask);

struct MaskChoice {
    std::string prefix;   // names the listed files' directory; picked names begin with it
    std::string pattern;  // the file part: "*.*" for every file
    std::string stored;   // the mask remembered for the next call
};
// An empty answer is every file of the current directory; an answer that is
// only a directory or a drive gets "*.*" ("*" for a host path).
MaskChoice ChooseMask(const std::string& answer);
// The default offered at the mask prompt: none after an empty answer.
std::string MaskDefault(const std::string& stored);

// "*" matches any run and "?" any one character, within the part before the
// last "." and the part after it, without regard to letter case; an empty
// pattern and "*.*" match every name. In unix mode the pattern is matched
// against the whole name with letter case counting, and, as in the shell, a
// name that begins with "." only by a pattern that does.
bool MaskMatches(const std::string& pattern, const std::string& name);

}  // namespace morvane
