// The editor's heap: one bounded work space from which line records, saved
// screen rectangles and the reserve block are taken. A request that does not
// fit yields nothing; the memory is reserved lazily, so unused space costs
// nothing, and what is counted as used is what the blocks really occupy.
#pragma once

#include <cstddef>
#include <functional>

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

    // What a block of bytes really occupies; blocks taken one after another
    // from fresh memory stand this far apart.
    static size_t Footprint(size_t bytes);
    // How many further blocks of bytes fit one after another behind block,
    // the last one taken, when all free memory is one piece behind it; else 0.
    size_t RoomBehind(const void* block, size_t bytes);
    // Takes count such blocks at once (at most what RoomBehind told).
    void TakeBehind(size_t bytes, size_t count);
    // Gives back count blocks of bytes that stand one after another as one piece.
    void FreeRun(void* first, size_t bytes, size_t count);
    // Faults in the pages of bytes from block on, which are about to be filled.
    void Populate(void* block, size_t bytes);
    // Where the next block will come from when all free memory is one piece
    // from there on; nullptr when it is not.
    void* NextFresh();
    // Lets work fill fresh memory in the background: it is given where the
    // fresh memory begins now and how large it is. Nothing is taken: what
    // takes that memory later finds what work wrote there, once FillAhead
    // has been waited for. Until then no block taken may be written to.
    void FillAhead(std::function<void(void* fresh, size_t room)> work);
    void AwaitFillAhead();

private:
    struct Impl;
    Impl* impl_;
    size_t size_;
};

}  // namespace morvane
