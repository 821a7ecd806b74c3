// Matching a search pattern against the text of one line, with optional case
// folding and a one-character wildcard. Columns are 1-based.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

// ASCII a..z become A..Z; every other code stays as it is.
uint8_t FoldUpper(uint8_t c);
std::string FoldUpper(std::string text);

class LineMatcher {
public:
    // Sixteen text bytes, compared all at once where the compiler can.
    static constexpr int BlockSize = 16;
    using Block = uint8_t __attribute__((vector_size(BlockSize)));

    // fold: compare folded to upper case; a pattern character equal to
    // wildcard (after folding) stands for any one character.
    LineMatcher(const std::string& pattern, bool fold, uint8_t wildcard);

    int Length() const { return static_cast<int>(value_.size()); }
    // First column of the leftmost hit that starts at or after column from; 0 when none.
    int Forward(const uint8_t* text, int length, int from) const;
    // First column of the rightmost hit that ends at or before column to; 0 when none.
    int Backward(const uint8_t* text, int length, int to) const;

private:
    bool Examined(const uint8_t* text, int length) const;
    bool MatchesAt(const uint8_t* at) const;
    bool FilterAt(const uint8_t* at) const;
    bool AnyInBlock(const uint8_t* at) const;
    bool CandidateAt(const uint8_t* text, int position) const;

    // Per pattern character: a text character c is equal when (c | mask) == value.
    std::vector<uint8_t> mask_, value_;
    std::vector<bool> any_;  // wildcard positions
    bool hasWildcard_ = false;
    // One or two adjacent non-wildcard pattern characters scanned for first.
    int filterOffset_ = 0, filterWidth_ = 0;
    Block filterMask_[2] = {}, filterValue_[2] = {};
};

}  // namespace morvane
