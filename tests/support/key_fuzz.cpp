/*
 * Turns random draws into key scripts and file contents. ChooseArguments comes first, since the
 * line length it stores shapes the lines RandomFile makes; PickKey's result then goes through
 * Scripts. Every choice draws from the one generator, so an added or reordered draw changes what a
 * seed produces from there on.
 */
#include "support/key_fuzz.h"

#include <array>
#include <iterator>

namespace morvane::testing {

namespace {

const WeightedKey EditKeys[] = {
    {"a", 8},         {"<Space>", 3},   {"<Enter>", 5},  {"<BS>", 4},      {"<Del>", 5},
    {"<Tab>", 2},     {"<S-Tab>", 1},   {"<Ins>", 1},    {"<C-x>", 1},     {"<C-y>", 1},
    {"<C-F2>", 1},    {"<C-F4>", 1},    {"<Esc>", 1},    {"<Home>", 2},    {"<End>", 3},
    {"<Up>", 4},      {"<Down>", 4},    {"<Left>", 4},   {"<Right>", 6},   {"<PgUp>", 1},
    {"<PgDn>", 1},    {"<C-Home>", 1},  {"<C-End>", 1},  {"<C-PgUp>", 1},  {"<C-PgDn>", 1},
    {"<C-Left>", 1},  {"<C-Right>", 1}, {"<C-g>", 1},
};

const char* const GotoEntries[] = {"l 0",   "l -3",  "l 99999999999", "p 150", "p 50", "l 5",
                                   "l 1",   "l x",   "l",             "p 2.5", "q",    "p -1"};

}  // namespace

std::vector<std::string> KeyFuzz::ChooseArguments() {
    lineLength_ = Between(80, 240);
    return {"FUZZ.TXT", std::to_string(lineLength_)};
}

std::string KeyFuzz::PickKey(std::span<const WeightedKey> more) {
    const std::array<std::span<const WeightedKey>, 2> tables{std::span<const WeightedKey>(EditKeys), more};
    int total = 0;
    for (std::span<const WeightedKey> table : tables)
        for (const WeightedKey& k : table) total += k.weight;
    // The draw is used up weight by weight: 10 less 8 for "a" leaves 2, less 3 for "<Space>" gives
    // -1, so the space is picked.
    int pick = Between(1, total);
    for (std::span<const WeightedKey> table : tables)
        for (const WeightedKey& k : table)
            if ((pick -= k.weight) <= 0) return k.script;
    return "a";
}

std::vector<std::string> KeyFuzz::Scripts(std::string key) {
    // The entry stays one script, so that its <Enter> is not separated from the Ctrl+G.
    if (key == "<C-g>") return {key + " " + GotoEntries[Between(0, std::size(GotoEntries) - 1)] + " <Enter>"};
    if (key == "a") {
        char typed = static_cast<char>(Between('!', '~'));
        // A bare < would open a key name in the script.
        key = typed == '<' ? "<Lt>" : std::string(1, typed);
    }
    // One time in ten the key repeats, 2 to 60 times.
    int times = Between(0, 9) == 0 ? Between(2, 60) : 1;
    return std::vector<std::string>(static_cast<size_t>(times), key);
}

std::string KeyFuzz::RandomLine() {
    static const std::string Pool = "abcxyz019 \t.";
    // A quarter of the lines come within ten characters of the limit.
    int length = Between(0, 3) == 0 ? Between(lineLength_ - 10, lineLength_) : Between(0, 30);
    // The indent may take the whole length, leaving a line of blanks only.
    int indent = Between(0, 2) == 0 ? Between(0, length) : 0;
    std::string line(static_cast<size_t>(indent), ' ');
    while (static_cast<int>(line.size()) < length) line += Pool[Between(0, Pool.size() - 1)];
    return line;
}

std::string KeyFuzz::RandomFile() {
    std::string text;
    for (int n = Between(1, 40); n > 0; --n) text += RandomLine() + "\r\n";
    return text;
}

}  // namespace morvane::testing
