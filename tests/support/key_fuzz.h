// What the fuzz tests share: a seeded random source, the weighted editing and
// movement keys turned into key scripts, and random small files at a random
// line length.
#pragma once

#include <random>
#include <span>
#include <string>
#include <vector>

namespace morvane::testing {

struct WeightedKey {
    const char* script;  // "a": a random printable character
    int weight;
};

class KeyFuzz {
public:
    explicit KeyFuzz(unsigned seed) : random_(seed) {}

    int LineLength() const { return lineLength_; }

protected:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int Between(int low, size_t high) { return Between(low, static_cast<int>(high)); }

    // Picks the line length, 80 to 240; the arguments that start the editor on FUZZ.TXT at it.
    std::vector<std::string> ChooseArguments();
    // A key of the editing and movement keys followed by more, by weight.
    std::string PickKey(std::span<const WeightedKey> more = {});
    // The scripts of a picked key: a whole Ctrl+G entry, or the key pressed a few times over.
    std::vector<std::string> Scripts(std::string key);
    // 1 to 40 lines, some near the line length, some indented.
    std::string RandomFile();

private:
    std::string RandomLine();

    std::mt19937 random_;
    int lineLength_ = 120;
};

}  // namespace morvane::testing
