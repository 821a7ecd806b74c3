#include "platform/host/workspace.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/host/pagefaulter.h"
#include "platform/host/workers.h"

namespace morvane {

namespace {

constexpr size_t Granule = 8;  // every block is a multiple of this, and holds a free-list link
constexpr size_t DefaultKiB = 262144;

size_t RoundUp(size_t bytes) { return (std::max(bytes, Granule) + Granule - 1) & ~(Granule - 1); }

struct FreeBlock {
    FreeBlock* next;
};

using Clock = std::chrono::steady_clock;

// The fresh end moves fast, as in a load, when it crosses a Step within
// StepTime; only then are the pages ahead of it faulted in, so that a small
// file, typing or an idle editor cost nothing extra.
constexpr size_t Step = PageFaulter::Chunk;
constexpr auto StepTime = std::chrono::microseconds(2500);

}  // namespace

// Blocks carry no header: the caller knows each block's size. Freed blocks are
// kept in one list per size (linked through the blocks themselves) and reused
// first; fresh memory comes from the top of the space. Neighbouring free
// blocks are merged only when a merge could change an answer: before the
// largest free block is told, and before a request is refused. While the
// fresh end moves fast, a PageFaulter keeps the pages just ahead of it mapped.
struct WorkSpace::Impl {
    using Lists = std::map<size_t, FreeBlock*>;  // only non-empty lists

    size_t capacity;
    uint8_t* base = nullptr;
    size_t top = 0;        // bytes handed out from the fresh end
    size_t listed = 0;     // bytes held in the free lists
    size_t blocks = 0;     // blocks held in the free lists
    bool unmerged = false; // the lists may hold neighbours, or a block below the top
    Lists lists;
    size_t nextStep = Step;      // where the fresh end's pace is taken next
    Clock::time_point stepTime;  // when it was taken last
    std::unique_ptr<PageFaulter> faulter;  // started by the first fast step
    bool faulting = true;        // false when no thread could be started
    std::unique_ptr<std::thread> filler;  // the work of FillAhead, until it is waited for

    explicit Impl(size_t bytes) : capacity(bytes & ~(Granule - 1)) {}

    // The address space is taken on first use; its pages only when touched.
    bool Reserve() {
        if (base) return true;
        void* memory = mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory == MAP_FAILED) {
            capacity = 0;
            return false;
        }
        base = static_cast<uint8_t*>(memory);
        stepTime = Clock::now();
        return true;
    }

    // Called each time the fresh end has moved on by a Step.
    void Paced() {
        Clock::time_point now = Clock::now();
        bool fast = now - stepTime < StepTime;
        stepTime = now;
        nextStep = top + Step;
        if (!fast || !faulting) return;
        if (faulter) {
            faulter->Follow(top);
            return;
        }
        try {
            faulter = std::make_unique<PageFaulter>(base, capacity, top);
        } catch (const std::system_error&) {
            faulting = false;
        }
    }

    void Push(uint8_t* block, size_t size) {
        auto* link = reinterpret_cast<FreeBlock*>(block);
        FreeBlock*& head = lists[size];
        link->next = head;
        head = link;
        listed += size;
        ++blocks;
    }

    uint8_t* Pop(Lists::iterator it) {
        FreeBlock* block = it->second;
        it->second = block->next;
        listed -= it->first;
        --blocks;
        if (!it->second) lists.erase(it);
        return reinterpret_cast<uint8_t*>(block);
    }

    // A block at the top goes back to the fresh end, any other into its list.
    void Release(uint8_t* block, size_t size) {
        if (block + size == base + top)
            top -= size;
        else
            Push(block, size);
    }

    void Merge() {
        std::vector<std::pair<uint8_t*, size_t>> free;
        free.reserve(blocks);
        for (const auto& [size, head] : lists)
            for (FreeBlock* block = head; block; block = block->next)
                free.emplace_back(reinterpret_cast<uint8_t*>(block), size);
        lists.clear();
        listed = blocks = 0;
        std::sort(free.begin(), free.end());
        for (size_t i = free.size(); i > 0;) {  // from the top down, so runs can reach it
            auto [start, size] = free[--i];
            for (; i > 0 && free[i - 1].first + free[i - 1].second == start; --i) {
                start = free[i - 1].first;
                size += free[i - 1].second;
            }
            Release(start, size);
        }
        unmerged = false;
    }

    uint8_t* Take(size_t size) {
        if (auto exact = lists.find(size); exact != lists.end()) return Pop(exact);
        if (capacity - top >= size) {
            if (!Reserve()) return nullptr;
            uint8_t* block = base + top;
            top += size;
            if (top >= nextStep) Paced();
            return block;
        }
        auto larger = lists.upper_bound(size);
        if (larger == lists.end()) return nullptr;
        size_t whole = larger->first;
        uint8_t* block = Pop(larger);
        Push(block + size, whole - size);
        return block;
    }

    void* Allocate(size_t size) {
        uint8_t* block = Take(size);
        if (!block && unmerged) {
            Merge();
            block = Take(size);
        }
        return block;
    }

    void Free(void* block, size_t size) {
        Release(static_cast<uint8_t*>(block), size);
        unmerged = blocks > 0;
    }

    size_t RoomBehind(const uint8_t* block, size_t size) {
        if (unmerged) Merge();
        if (!lists.empty() || !base || block + size != base + top) return 0;
        return (capacity - top) / size;
    }

    void TakeBehind(size_t size, size_t count) {
        top += size * count;
        nextStep = top + Step;
    }

    void AwaitFillAhead() {
        if (filler) filler->join();
        filler.reset();
    }

    void FillAhead(std::function<void(void*, size_t)> work) {
        AwaitFillAhead();
        if (!Reserve()) return;
        uint8_t* fresh = base + top;
        size_t room = capacity - top;
        SignalsBlocked whileStarting;
        try {
            filler = std::make_unique<std::thread>([fresh, room, work = std::move(work)] { work(fresh, room); });
        } catch (const std::system_error&) {
        }
    }

    size_t LargestFree() {
        if (unmerged) Merge();
        size_t fresh = capacity - top;
        return lists.empty() ? fresh : std::max(fresh, lists.rbegin()->first);
    }
};

WorkSpace::WorkSpace(size_t bytes) : impl_(new Impl(bytes)), size_(bytes) {}

WorkSpace::~WorkSpace() {
    impl_->faulter.reset();
    impl_->AwaitFillAhead();
    if (impl_->base) munmap(impl_->base, impl_->capacity);
    delete impl_;
}

size_t WorkSpace::ConfiguredSize() {
    constexpr size_t fallback = DefaultKiB * 1024;
    const char* text = std::getenv("MORVANE_WORKSPACE");
    if (!text || *text < '0' || *text > '9') return fallback;
    char* end = nullptr;
    errno = 0;
    unsigned long long kib = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || kib == 0 || kib > SIZE_MAX / 1024) return fallback;
    return static_cast<size_t>(kib) * 1024;
}

void* WorkSpace::Allocate(size_t bytes) {
    if (bytes > impl_->capacity) return nullptr;
    return impl_->Allocate(RoundUp(bytes));
}

void WorkSpace::Free(void* block, size_t bytes) {
    if (block) impl_->Free(block, RoundUp(bytes));
}

size_t WorkSpace::Footprint(size_t bytes) { return RoundUp(bytes); }

size_t WorkSpace::RoomBehind(const void* block, size_t bytes) {
    return impl_->RoomBehind(static_cast<const uint8_t*>(block), RoundUp(bytes));
}

void WorkSpace::TakeBehind(size_t bytes, size_t count) {
    impl_->TakeBehind(RoundUp(bytes), count);
}

void WorkSpace::FreeRun(void* first, size_t bytes, size_t count) {
    if (first && count > 0) impl_->Free(first, RoundUp(bytes) * count);
}

void WorkSpace::Populate(void* block, size_t bytes) {
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    uintptr_t from = reinterpret_cast<uintptr_t>(block) & ~(page - 1);
    uintptr_t to = reinterpret_cast<uintptr_t>(block) + bytes;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

void* WorkSpace::NextFresh() {
    if (impl_->unmerged) impl_->Merge();
    if (!impl_->lists.empty() || !impl_->Reserve()) return nullptr;
    return impl_->base + impl_->top;
}

void WorkSpace::FillAhead(std::function<void(void*, size_t)> work) { impl_->FillAhead(std::move(work)); }

void WorkSpace::AwaitFillAhead() { impl_->AwaitFillAhead(); }

size_t WorkSpace::LargestFree() const { return impl_->LargestFree(); }

size_t WorkSpace::TotalFree() const { return impl_->capacity - impl_->top + impl_->listed; }

}  // namespace morvane
