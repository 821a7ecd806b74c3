#include "search/pattern.h"

#include <algorithm>
#include <cstring>

namespace morvane {

namespace {

bool IsUpperLetter(uint8_t c) { return c >= 'A' && c <= 'Z'; }

LineMatcher::Block Load(const uint8_t* at) {
    LineMatcher::Block block;
    std::memcpy(&block, at, sizeof block);
    return block;
}

LineMatcher::Block Splat(uint8_t value) {
    LineMatcher::Block block;
    std::memset(&block, value, sizeof block);
    return block;
}

}  // namespace

uint8_t FoldUpper(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

std::string FoldUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(FoldUpper(static_cast<uint8_t>(c)));
    return text;
}

LineMatcher::LineMatcher(const std::string& pattern, bool fold, uint8_t wildcard) {
    for (char raw : pattern) {
        uint8_t c = static_cast<uint8_t>(raw);
        if (fold) c = FoldUpper(c);
        // A folded letter equals both of its cases, which differ only in bit 5.
        uint8_t mask = fold && IsUpperLetter(c) ? 0x20 : 0;
        mask_.push_back(mask);
        value_.push_back(c | mask);
        any_.push_back(c == wildcard);
        hasWildcard_ = hasWildcard_ || c == wildcard;
    }
    int p = Length();
    for (int i = 0; i < p && filterWidth_ == 0; ++i) {
        if (any_[i]) continue;
        filterOffset_ = i;
        filterWidth_ = i + 1 < p && !any_[i + 1] ? 2 : 1;
    }
    // Prefer a pair of characters further on when the first one stands alone.
    for (int i = filterOffset_ + 1; filterWidth_ == 1 && i + 1 < p; ++i) {
        if (any_[i] || any_[i + 1]) continue;
        filterOffset_ = i;
        filterWidth_ = 2;
    }
    for (int i = 0; i < filterWidth_; ++i) {
        filterMask_[i] = Splat(mask_[filterOffset_ + i]);
        filterValue_[i] = Splat(value_[filterOffset_ + i]);
    }
}

// A wildcard pattern is looked at only in lines longer than itself, unless the
// line holds the pattern literally (then it is the whole line).
bool LineMatcher::Examined(const uint8_t* text, int length) const {
    int p = Length();
    if (!hasWildcard_ || length > p) return true;
    if (length < p) return false;
    for (int i = 0; i < p; ++i)
        if ((text[i] | mask_[i]) != value_[i]) return false;
    return true;
}

bool LineMatcher::MatchesAt(const uint8_t* at) const {
    for (size_t i = 0; i < value_.size(); ++i)
        if (!any_[i] && (at[i] | mask_[i]) != value_[i]) return false;
    return true;
}

bool LineMatcher::FilterAt(const uint8_t* at) const {
    for (int i = 0; i < filterWidth_; ++i)
        if ((at[i] | mask_[filterOffset_ + i]) != value_[filterOffset_ + i]) return false;
    return true;
}

// Whether the filter characters match anywhere at at[0 .. BlockSize - 1].
bool LineMatcher::AnyInBlock(const uint8_t* at) const {
    auto hits = (Load(at) | filterMask_[0]) == filterValue_[0];
    if (filterWidth_ == 2) hits &= (Load(at + 1) | filterMask_[1]) == filterValue_[1];
    uint64_t lanes[2];
    std::memcpy(lanes, &hits, sizeof lanes);
    return (lanes[0] | lanes[1]) != 0;
}

bool LineMatcher::CandidateAt(const uint8_t* text, int position) const {
    return FilterAt(text + position) && MatchesAt(text + position - filterOffset_);
}

// Filter positions are tried a block at a time, the last block overlapping
// the one before it; a block never reads past position end + filterWidth_ - 1,
// which lies within the text. Ranges shorter than a block go one by one.
int LineMatcher::Forward(const uint8_t* text, int length, int from) const {
    int p = Length();
    int first = std::max(from, 1) - 1, last = length - p;  // 0-based candidate starts
    if (first > last || !Examined(text, length)) return 0;
    if (filterWidth_ == 0) return first + 1;
    int k = filterOffset_;
    int begin = first + k, end = last + k;  // filter positions
    if (end - begin + 1 < BlockSize) {
        for (int j = begin; j <= end; ++j)
            if (CandidateAt(text, j)) return j - k + 1;
        return 0;
    }
    for (int j = begin; j <= end; j += BlockSize) {
        int at = std::min(j, end - BlockSize + 1);
        if (!AnyInBlock(text + at)) continue;
        for (int b = 0; b < BlockSize; ++b)
            if (CandidateAt(text, at + b)) return at + b - k + 1;
    }
    return 0;
}

int LineMatcher::Backward(const uint8_t* text, int length, int to) const {
    int p = Length();
    int last = std::min(to, length) - p;  // 0-based candidate starts 0..last
    if (last < 0 || !Examined(text, length)) return 0;
    if (filterWidth_ == 0) return last + 1;
    int k = filterOffset_;
    int begin = k, end = last + k;  // filter positions, tried downwards
    if (end - begin + 1 < BlockSize) {
        for (int j = end; j >= begin; --j)
            if (CandidateAt(text, j)) return j - k + 1;
        return 0;
    }
    for (int j = end; j >= begin; j -= BlockSize) {
        int at = std::max(j - BlockSize + 1, begin);
        if (!AnyInBlock(text + at)) continue;
        for (int b = BlockSize - 1; b >= 0; --b)
            if (CandidateAt(text, at + b)) return at + b - k + 1;
    }
    return 0;
}

}  // namespace morvane
