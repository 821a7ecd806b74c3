/*
 * Translates key names and whole scripts into keystrokes. A script is cut at whitespace; a
 * bracketed token is looked up as a name, another gives one stroke per byte. Lookup tries the
 * fixed table, then function keys, then one character with Ctrl or Alt, and yields nothing if all
 * fail.
 */
#include "platform/terminal/keynames.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace morvane {

namespace {

struct NamedKey {
    const char* name;
    KeyStroke key;
};

constexpr KeyStroke Ext(uint8_t scan) { return KeyStroke{0, scan}; }
constexpr KeyStroke Chr(uint8_t ch) { return KeyStroke{ch, 0}; }

// Matched exactly, case included. No rule below combines modifiers with navigation keys, so such a
// pair needs its own entry: "A-Home" has none and is unknown.
const NamedKey NamedKeys[] = {
    {"Enter", Chr(13)},          {"Esc", Chr(27)},
    {"Tab", Chr(9)},             {"BS", Chr(8)},
    {"Space", Chr(32)},          {"Lt", Chr('<')},
    {"Home", Ext(Scan::Home)},   {"Up", Ext(Scan::Up)},
    {"PgUp", Ext(Scan::PgUp)},   {"Left", Ext(Scan::Left)},
    {"Right", Ext(Scan::Right)}, {"End", Ext(Scan::End)},
    {"Down", Ext(Scan::Down)},   {"PgDn", Ext(Scan::PgDn)},
    {"Ins", Ext(Scan::Ins)},     {"Del", Ext(Scan::Del)},
    {"C-Left", Ext(Scan::CtrlLeft)},   {"C-Right", Ext(Scan::CtrlRight)},
    {"C-End", Ext(Scan::CtrlEnd)},     {"C-PgDn", Ext(Scan::CtrlPgDn)},
    {"C-Home", Ext(Scan::CtrlHome)},   {"C-PgUp", Ext(Scan::CtrlPgUp)},
    {"S-Tab", Ext(Scan::ShiftTab)},    {"C-Space", Ext(Scan::Nul)},
    {"A-BS", Ext(Scan::AltBackspace)},
};

const char AltLetterRows[][11] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// Code of each row's first letter; the others count on from it, so W is 16 + 1 = 17.
constexpr uint8_t AltLetterRowStart[] = {16, 30, 44};

std::optional<KeyStroke> FunctionKey(const std::string& name) {
    int mods = 0;
    std::string rest = name;
    // One modifier at most: "C-S-F1" leaves "S-F1", which fails the F test. "A-x" leaves "x" and
    // fails too, so KeyByName reaches its Alt rule.
    if (rest.size() > 2 && rest[1] == '-') {
        switch (rest[0]) {
            case 'S': mods = Mod::Shift; break;
            case 'C': mods = Mod::Ctrl; break;
            case 'A': mods = Mod::Alt; break;
            default: return std::nullopt;
        }
        rest = rest.substr(2);
    }
    if (rest.size() < 2 || rest[0] != 'F') return std::nullopt;
    for (size_t i = 1; i < rest.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return std::nullopt;
    int n = std::stoi(rest.substr(1));
    if (n < 1 || n > 10) return std::nullopt;
    return Ext(ScanCode(FunctionKeyId(n), mods));
}

}  // namespace

uint8_t AltScanCode(char c) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // strchr also finds the terminating zero; testing upper keeps a null character from getting a
    // code.
    for (int row = 0; row < 3; ++row)
        if (const char* p = std::strchr(AltLetterRows[row], upper); p && upper)
            return static_cast<uint8_t>(AltLetterRowStart[row] + (p - AltLetterRows[row]));
    if (c >= '1' && c <= '9') return static_cast<uint8_t>(120 + (c - '1'));
    if (c == '0') return 129;
    if (c == '-') return 130;
    if (c == '=') return 131;
    return 0;
}

std::optional<KeyStroke> KeyByName(const std::string& name) {
    for (const NamedKey& k : NamedKeys)
        if (name == k.name) return k.key;
    if (auto f = FunctionKey(name)) return f;
    if (name.size() == 3 && name[1] == '-') {
        char c = name[2];
        // Either case gives the letter's place in the alphabet: "C-i" is 9, the same stroke as
        // "Tab".
        if (name[0] == 'C' && std::isalpha(static_cast<unsigned char>(c)))
            return Chr(static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(c)) - 'A' + 1));
        if (name[0] == 'A' && AltScanCode(c)) return Ext(AltScanCode(c));
    }
    return std::nullopt;
}

std::vector<KeyStroke> ParseKeyScript(const std::string& script) {
    std::vector<KeyStroke> keys;
    size_t i = 0;
    while (i < script.size()) {
        if (std::isspace(static_cast<unsigned char>(script[i]))) { ++i; continue; }
        size_t end = i;
        while (end < script.size() && !std::isspace(static_cast<unsigned char>(script[end]))) ++end;
        std::string token = script.substr(i, end - i);
        i = end;
        // Brackets must enclose the whole token: "<Esc>x" and "<>" are typed literally.
        if (token.size() > 2 && token.front() == '<' && token.back() == '>') {
            auto key = KeyByName(token.substr(1, token.size() - 2));
            if (!key) throw std::invalid_argument("unknown key name " + token);
            keys.push_back(*key);
            continue;
        }
        for (unsigned char c : token) keys.push_back(Chr(c));
    }
    return keys;
}

}  // namespace morvane
