// morvane-config: shows and patches the key table and the configuration block
// stored inside a MORVANE program file, in place.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/config.h"

namespace {

using morvane::AreaWord;
using morvane::ConfigOffset::ConfigBlock;
using morvane::ConfigOffset::KeyTable;
using morvane::ConfigSetting;
using morvane::SettingWidth;

// The text goes to standard error, so standard output carries only values asked for. The result 2
// lets main return this call directly and tells a wrong command line from exit code 1, a file that
// could not be used.
int Usage() {
    std::cerr << "usage: morvane-config PROGRAM show\n"
                 "       morvane-config PROGRAM get KEYCODE\n"
                 "       morvane-config PROGRAM set KEYCODE COMMANDCODE\n"
                 "       morvane-config PROGRAM getconfig SETTING\n"
                 "       morvane-config PROGRAM setconfig SETTING VALUE\n"
                 "KEYCODE 1..388; SETTING a name such as MessageDelay or TextAttr, or an even\n"
                 "byte offset 0..102 of the configuration block\n";
    return 2;
}

// Base 0 lets strtol take decimal, 0x hexadecimal and leading-zero octal: "0x10" is 16, "010" is
// 8. Trailing characters fail the *end test; empty text would pass it, hence the separate check. A
// number too large for long is clamped to its limit, which the callers' ranges reject. value is
// overwritten even when the answer is false.
bool ParseNumber(const std::string& text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 0);
    return !text.empty() && *end == '\0' && value >= low && value <= high;
}

// A setting by name (any letter case) or by its even offset; an offset names a word.
bool ParseSetting(const std::string& text, ConfigSetting& setting) {
    for (const ConfigSetting& s : morvane::ConfigSettings())
        if (strcasecmp(s.Name, text.c_str()) == 0) {
            setting = s;
            return true;
        }
    long offset = 0;
    if (!ParseNumber(text, 0, 102, offset) || offset % 2 != 0) return false;
    // Stands as a nameless word unless the table has an entry at this offset; the loop below then
    // takes that entry, so its width also applies when the setting is given by number.
    setting = ConfigSetting{"", static_cast<size_t>(offset), 0, SettingWidth::Word};
    for (const ConfigSetting& s : morvane::ConfigSettings())
        if (s.Offset == setting.Offset) setting = s;
    return true;
}

void Show(const uint8_t* area) {
    for (const ConfigSetting& s : morvane::ConfigSettings()) {
        uint16_t word = AreaWord(area, ConfigBlock + s.Offset);
        bool byte = s.Width == SettingWidth::Byte;
        // A byte setting shares its word with the byte above it, which is masked off here: 0x1207
        // shows as 0x07.
        unsigned shown = byte ? word & 0xFFu : word;
        char text[16];
        std::snprintf(text, sizeof text, byte ? "0x%02X" : "%u", shown);
        std::cout << s.Name << " = " << text << "\n";
    }
    // Stays true while each key maps to its own number; only the exceptions are listed, and the
    // closing line stands in for an empty list.
    bool identity = true;
    for (int k = 1; k <= morvane::KeyTableSize; ++k) {
        // Keys count from 1 and entries take two bytes, so key 3 is read 4 bytes into the table.
        // The cast makes 0xFFFF show as -1.
        auto command = static_cast<int16_t>(AreaWord(area, KeyTable + 2 * (k - 1)));
        if (command == k) continue;
        identity = false;
        std::cout << "key " << k << " = " << command << "\n";
    }
    if (identity) std::cout << "KeyTable: every key runs its own command\n";
}

// The whole program file; false for anything but a readable regular file.
bool ReadProgram(const std::string& path, std::vector<uint8_t>& bytes) {
    std::error_code unknown;
    // With the error_code overload, a missing path gives false instead of an exception.
    if (!std::filesystem::is_regular_file(path, unknown)) return false;
    // Opened at the end, so that tellg gives the size; the read then goes back to the start and
    // fails if fewer bytes arrive.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    bytes.resize(static_cast<size_t>(in.tellg()));
    return static_cast<bool>(in.seekg(0).read(reinterpret_cast<char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size())));
}

}  // namespace

// The command line is checked in full before the program file is opened. Reading and patching
// share one path up to the computed offset.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();
    const std::string& path = args[0];
    const std::string& verb = args[1];
    bool showing = verb == "show";
    bool setting = verb == "set" || verb == "setconfig";
    bool keys = verb == "get" || verb == "set";
    if (!showing && !keys && verb != "getconfig" && verb != "setconfig") return Usage();
    if (args.size() != (showing ? 2u : setting ? 4u : 3u)) return Usage();

    long index = 0, value = 0;
    ConfigSetting field{"", 0, 0, SettingWidth::Word};
    if (!showing) {
        bool indexOk = keys ? ParseNumber(args[2], 1, morvane::KeyTableSize, index) : ParseSetting(args[2], field);
        // Must follow the parsing above, which fills field: its width sets the upper limit. Key
        // commands are signed 16-bit values, settings unsigned.
        long low = keys ? -32768 : 0, high = keys ? 32767 : field.Width == SettingWidth::Byte ? 255 : 65535;
        // args[3] exists only for the two writing verbs, so setting is tested before it is read.
        if (!indexOk || (setting && !ParseNumber(args[3], low, high, value))) return Usage();
    }

    std::vector<uint8_t> bytes;
    if (!ReadProgram(path, bytes)) {
        std::cerr << "morvane-config: cannot read " << path << "\n";
        return 1;
    }
    std::optional<size_t> area = morvane::FindConfigArea(bytes.data(), bytes.size());
    if (!area) {
        std::cerr << "morvane-config: " << path << " holds no single configuration area\n";
        return 1;
    }
    if (showing) {
        Show(bytes.data() + *area);
        return 0;
    }
    // A position in the whole file, used both for the bytes in memory and for the seek when
    // writing.
    size_t offset = *area + (keys ? KeyTable + 2 * (index - 1) : ConfigBlock + field.Offset);
    if (!setting) {
        uint16_t word = AreaWord(bytes.data(), offset);
        std::cout << (keys ? static_cast<int16_t>(word) : field.Width == SettingWidth::Byte ? word & 0xFF : word) << "\n";
        return 0;
    }
    // Opening for both input and output keeps the existing contents; output alone would empty the
    // program file.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    // Low byte first: 300 is written as 2C 01, and -1 as FF FF.
    uint8_t word[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(reinterpret_cast<const char*>(word), 2);
    // A failed open, seek or write leaves the stream in a failed state, so this one test after the
    // flush reports them all.
    if (!out.flush()) {
        std::cerr << "morvane-config: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
