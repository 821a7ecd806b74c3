// Texts that tests build again and again: files of lines and repeated keys.
#pragma once

#include <string>
#include <vector>

namespace morvane::testing {

// The bytes of a file holding the lines, each ended as the editor ends them.
inline std::string TextFile(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// "line 1", "line 2", ... up to "line count".
inline std::vector<std::string> NumberedLines(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("line " + std::to_string(n));
    return lines;
}

// The text times over; for a key script, end the key with a blank: "<Down> ".
inline std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

}  // namespace morvane::testing
