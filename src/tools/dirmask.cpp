#include "tools/dirmask.h"

#include <cctype>

#include "platform/formats/filesmode.h"

namespace morvane {

namespace {

constexpr size_t MaskLength = 28;
const char* const AllFiles = "*.*";
const char* const AllHostFiles = "*";
// What an empty answer leaves as the remembered mask.
const char* const EmptyAnswerMask = "????????.???";

bool SameLetter(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Host names match as the shell's patterns do, letter case counting.
bool Glob(const char* pattern, const char* text) {
    for (; *pattern; ++pattern, ++text) {
        if (*pattern == '*') {
            for (const char* rest = text;; ++rest) {
                if (Glob(pattern + 1, rest)) return true;
                if (!*rest) return false;
            }
        }
        if (!*text || (*pattern != '?' && *pattern != *text)) return false;
    }
    return !*text;
}

bool PartMatches(const char* pattern, const char* text) {
    for (; *pattern; ++pattern, ++text) {
        if (*pattern == '*') {
            // Tries the rest of the pattern at every remaining position, the end of the text
            // included, so "*" may also match nothing: "a*" fits "a".
            for (const char* rest = text;; ++rest) {
                if (PartMatches(pattern + 1, rest)) return true;
                if (!*rest) return false;
            }
        }
        if (!*text) return false;
        if (*pattern != '?' && !SameLetter(*pattern, *text)) return false;
    }
    return !*text;
}

struct NameParts {
    std::string name, extension;
};

// Without a dot the extension is empty, so the pattern "*" fits "README" but not "A.TXT".
NameParts SplitAtLastDot(const std::string& text) {
    size_t dot = text.rfind('.');
    if (dot == std::string::npos) return {text, ""};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

}  // namespace

std::string DirectoryPrefix(const std::string& mask) {
    if (UnixNames()) return mask.substr(0, mask.rfind('/') + 1);
    size_t slash = mask.rfind('\\');
    if (slash != std::string::npos) return mask.substr(0, slash + 1);
    if (mask.size() >= 2 && mask[1] == ':' && std::isalpha(static_cast<unsigned char>(mask[0])))
        return mask.substr(0, 2);
    return "";
}

MaskChoice ChooseMask(const std::string& answer) {
    const char* every = UnixNames() ? AllHostFiles : AllFiles;
    if (answer.empty()) return MaskChoice{"", every, EmptyAnswerMask};
    std::string prefix = DirectoryPrefix(answer);
    size_t longest = UnixNames() ? HostPathMax : MaskLength;
    std::string mask = answer == prefix ? (answer + every).substr(0, longest) : answer;
    return MaskChoice{prefix, mask.substr(prefix.size()), mask};
}

std::string MaskDefault(const std::string& stored) { return stored == EmptyAnswerMask ? "" : stored; }

bool MaskMatches(const std::string& pattern, const std::string& name) {
    if (UnixNames()) {
        bool hidden = !name.empty() && name[0] == '.';
        return pattern.empty() || ((!hidden || pattern[0] == '.') && Glob(pattern.c_str(), name.c_str()));
    }
    if (pattern.empty() || pattern == AllFiles) return true;
    NameParts want = SplitAtLastDot(pattern), have = SplitAtLastDot(name);
    return PartMatches(want.name.c_str(), have.name.c_str()) &&
           PartMatches(want.extension.c_str(), have.extension.c_str());
}

}  // namespace morvane
