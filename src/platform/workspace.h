// The editor's heap: one bounded work space from which line records, saved
// screen rectangles and the reserve block are taken. A request that does not
// fit yields nothing; the memory is reserved lazily, so unused space costs
// nothing, and what is counted as used is what the blocks really occupy.
#pragma once

#include <cstddef>

namespace morvane {

class WorkSpace {
public:
    explicit WorkSpace(size_t bytes);
    ~WorkSpace();
    WorkSpace(const WorkSpace&) = delete;
    WorkSpace& operator=(const WorkSpace&) = delete;

    // Size from MORVANE_WORKSPACE (KiB), 262144 KiB when unset or invalid.
    static size_t ConfiguredSize();

    void* Allocate(size_t bytes);           // nullptr when it does not fit
    void Free(void* block, size_t bytes);   // bytes as given to Allocate
    size_t LargestFree() const;             // the largest request that would succeed
    size_t TotalFree() const;
    size_t Size() const { return size_; }

private:
    struct Impl;
    Impl* impl_;
    size_t size_;
};

}  // namespace morvane
