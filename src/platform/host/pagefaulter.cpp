#include "platform/host/pagefaulter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "platform/host/workers.h"

namespace morvane {

namespace {

size_t PageUp(size_t bytes) {
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) & ~(page - 1);
}

}  // namespace

PageFaulter::PageFaulter(uint8_t* base, size_t size, size_t fresh)
    : base_(base), limit_(PageUp(size)), fresh_(fresh) {
    SignalsBlocked whileStarting;
    thread_ = std::thread([this] { Run(); });
}

PageFaulter::~PageFaulter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// The lock keeps a wake-up from falling between the thread's check and its wait.
void PageFaulter::Follow(size_t fresh) {
    fresh_.store(fresh, std::memory_order_relaxed);
    { std::lock_guard lock(mutex_); }
    wake_.notify_one();
}

size_t PageFaulter::Target(size_t fresh) const { return std::min(PageUp(fresh) + Lead, limit_); }

// Waits until there is work below the target; false when told to stop.
bool PageFaulter::Sleep(size_t done) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stop_ || Target(fresh_.load(std::memory_order_relaxed)) > done; });
    return !stop_;
}

void PageFaulter::Run() {
    size_t done = 0;  // the pages below are faulted in, or were handed out
    for (;;) {
        size_t fresh = fresh_.load(std::memory_order_relaxed);
        size_t from = std::max(done, PageUp(fresh));
        size_t to = std::min(from + Chunk, Target(fresh));
        if (from >= to) {
            if (!Sleep(done)) return;
            continue;
        }
        if (madvise(base_ + from, to - from, MADV_POPULATE_WRITE) != 0) return;
        done = to;
    }
}

}  // namespace morvane
