// A thread that faults in the pages just beyond the fresh end of a memory
// region while the region is being filled fast, so that the filling thread
// finds them mapped instead of taking a page fault for each. It never runs
// more than Lead bytes ahead of the fresh end it was last told, it only asks
// the kernel for pages beyond that end, and it stops quietly where the kernel
// cannot populate pages.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace morvane {

class PageFaulter {
public:
    static constexpr size_t Lead = 1024 * 1024;
    static constexpr size_t Chunk = 256 * 1024;  // populated per request

    PageFaulter(uint8_t* base, size_t size, size_t fresh);  // starts the thread
    ~PageFaulter();                                         // stops and joins it
    PageFaulter(const PageFaulter&) = delete;
    PageFaulter& operator=(const PageFaulter&) = delete;

    // The region is used up to fresh; the pages behind it may be faulted in.
    void Follow(size_t fresh);

private:
    size_t Target(size_t fresh) const;  // where faulting in stops
    bool Sleep(size_t done);
    void Run();

    uint8_t* const base_;
    const size_t limit_;
    std::atomic<size_t> fresh_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace morvane
