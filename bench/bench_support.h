// What the benchmarks share: generated CR-LF files of random words, the same
// words in long lines, the editor
// on a big file, and the resident memory of the process.
#pragma once

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/session.h"

namespace morvane::bench {

// The lines of the 100 MB file.
constexpr int HundredMegabyteLines = 1'300'000;

// Lines of 40 to longest letters, a blank after every sixth, each ended CR-LF;
// the same text for the same arguments on every run.
inline std::string GeneratedText(int lines, int longest = 110) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(40, longest), letter('a', 'z');
    std::string text;
    text.reserve(size_t(lines) * size_t((40 + longest) / 2 + 2));
    for (int i = 0; i < lines; ++i) {
        int n = length(random);
        for (int k = 0; k < n; ++k) text.push_back(k % 7 == 6 ? ' ' : static_cast<char>(letter(random)));
        text += "\r\n";
    }
    return text;
}

// The generated 100 MB file, made once.
inline const std::string& HundredMegabyteText() {
    static const std::string text = GeneratedText(HundredMegabyteLines);
    return text;
}

// The text's characters, its line ends left out, in lines of length
// characters ended LF (the last one maybe shorter).
inline std::string InLinesOf(const std::string& text, size_t length) {
    std::string lines;
    lines.reserve(text.size());
    size_t held = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        lines.push_back(c);
        if (++held % length == 0) lines.push_back('\n');
    }
    if (held % length != 0) lines.push_back('\n');
    return lines;
}

// The editor's arguments and file: BIG.TXT holding text, at a line length; not yet started.
inline std::unique_ptr<testing::Session> BigFileSession(const std::string& text, int lineLength = 120) {
    auto session =
        std::make_unique<testing::Session>(std::vector<std::string>{"BIG.TXT", std::to_string(lineLength)});
    session->WriteFile("BIG.TXT", text);
    return session;
}

inline long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string field;
    long value = 0;
    while (status >> field)
        if (field == "VmRSS:" && status >> value) return value;
    return 0;
}

}  // namespace morvane::bench
