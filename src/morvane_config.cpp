// morvane-config: shows and patches the key table and the configuration block
// stored inside a MORVANE program file, in place.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/config.h"

namespace {

using morvane::ConfigOffset::ConfigBlock;
using morvane::ConfigOffset::KeyTable;

int Usage() {
    std::cerr << "usage: morvane-config PROGRAM get KEYCODE\n"
                 "       morvane-config PROGRAM set KEYCODE COMMANDCODE\n"
                 "       morvane-config PROGRAM getconfig OFFSET\n"
                 "       morvane-config PROGRAM setconfig OFFSET VALUE\n"
                 "KEYCODE 1..388; OFFSET an even byte offset 0..102 of the configuration block\n";
    return 2;
}

bool ParseNumber(const std::string& text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 0);
    return !text.empty() && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3) return Usage();
    const std::string& path = args[0];
    const std::string& verb = args[1];
    bool setting = verb == "set" || verb == "setconfig";
    bool keys = verb == "get" || verb == "set";
    if (!keys && verb != "getconfig" && verb != "setconfig") return Usage();
    if (args.size() != (setting ? 4u : 3u)) return Usage();

    long index = 0, value = 0;
    bool indexOk = keys ? ParseNumber(args[2], 1, morvane::KeyTableSize, index)
                        : ParseNumber(args[2], 0, 102, index) && index % 2 == 0;
    if (!indexOk || (setting && !ParseNumber(args[3], keys ? -32768 : 0, keys ? 32767 : 65535, value)))
        return Usage();

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "morvane-config: cannot read " << path << "\n";
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<size_t> area = morvane::FindConfigArea(bytes.data(), bytes.size());
    if (!area) {
        std::cerr << "morvane-config: " << path << " holds no single configuration area\n";
        return 1;
    }
    size_t offset = *area + (keys ? KeyTable + 2 * (index - 1) : ConfigBlock + index);
    if (!setting) {
        uint16_t word = morvane::AreaWord(bytes.data(), offset);
        std::cout << (keys ? static_cast<int16_t>(word) : word) << "\n";
        return 0;
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    uint8_t word[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(reinterpret_cast<const char*>(word), 2);
    if (!out.flush()) {
        std::cerr << "morvane-config: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
