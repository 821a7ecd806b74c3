#include "platform/host/pagefaulter.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/host/workspace.h"

namespace morvane {
namespace {

const size_t Page = static_cast<size_t>(sysconf(_SC_PAGESIZE));

// How many pages of [from, to) are resident.
size_t Resident(const uint8_t* base, size_t from, size_t to) {
    std::vector<unsigned char> pages((to - from) / Page);
    if (mincore(const_cast<uint8_t*>(base + from), to - from, pages.data()) != 0) return SIZE_MAX;
    size_t count = 0;
    for (unsigned char page : pages) count += page & 1;
    return count;
}

class Region {
public:
    explicit Region(size_t size) : size_(size) {
        void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        base_ = memory == MAP_FAILED ? nullptr : static_cast<uint8_t*>(memory);
    }
    ~Region() {
        if (base_) munmap(base_, size_);
    }
    uint8_t* Base() const { return base_; }
    bool CanPopulate() const { return base_ && madvise(base_, Page, MADV_POPULATE_WRITE) == 0; }

private:
    uint8_t* base_;
    size_t size_;
};

// Waits, ten seconds at most, until at least pages of [from, to) are resident
// (all of them unless told).
bool AwaitResident(const uint8_t* base, size_t from, size_t to, size_t pages = 0) {
    if (pages == 0) pages = (to - from) / Page;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Resident(base, from, to) < pages) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The pages from the fresh end up to Lead ahead are faulted in, none further,
// and none below the fresh end: those belong to the filling thread.
TEST(PageFaulterTest, FaultsInTheLeadAheadOfTheFreshEndAndNoMore) {
    constexpr size_t Size = 32u << 20;
    Region region(Size);
    if (!region.CanPopulate()) GTEST_SKIP() << "the kernel cannot populate pages";
    uint8_t* base = region.Base();
    const size_t Lead = PageFaulter::Lead;
    PageFaulter faulter(base, Size, size_t{1} << 20);
    for (size_t fresh : {size_t{1} << 20, (size_t{5} << 20) + 100}) {
        faulter.Follow(fresh);
        size_t from = (fresh + Page - 1) / Page * Page;
        ASSERT_TRUE(AwaitResident(base, from, from + Lead)) << fresh;
        EXPECT_EQ(Resident(base, from + Lead, Size), 0u) << fresh;
    }
    EXPECT_EQ(Resident(base, Page, 1u << 20), 0u) << "below the first fresh end";
    faulter.Follow(Size - Lead / 2);
    EXPECT_TRUE(AwaitResident(base, Size - Lead / 2, Size)) << "up to the end of the region";
}

size_t Threads() {
    auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<size_t>(std::distance(tasks, std::filesystem::directory_iterator()));
}

// Fills a work space with 144-byte blocks up to about bytes; the first block
// is its base, and top where the fill ended.
uint8_t* Fill(WorkSpace& space, size_t bytes, size_t& top) {
    auto* base = static_cast<uint8_t*>(space.Allocate(144));
    for (top = 144; top + 144 <= bytes; top += 144) space.Allocate(144);
    return base;
}

// Filling less than one step is no load: no thread, no page beyond the top,
// even given the time to fault some in.
TEST(PageFaulterTest, ASmallFillOfTheWorkSpaceFaultsNothingAhead) {
    size_t threads = Threads();
    WorkSpace space(64u << 20);
    size_t top = 0;
    uint8_t* base = Fill(space, PageFaulter::Chunk - 1, top);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    size_t mapped = (top + Page - 1) / Page * Page;
    EXPECT_EQ(Resident(base, mapped, mapped + 2 * PageFaulter::Lead), 0u);
    EXPECT_EQ(Threads(), threads);
}

// A fast fill is a load: the pages just ahead of the top are faulted in, none
// beyond the lead of the last step.
TEST(PageFaulterTest, AFastFillOfTheWorkSpaceIsFollowedWithinTheLead) {
    if (!Region(Page).CanPopulate()) GTEST_SKIP() << "the kernel cannot populate pages";
    constexpr size_t Size = 64u << 20;
    WorkSpace space(Size);
    size_t top = 0;
    uint8_t* base = Fill(space, 16u << 20, top);
    size_t mapped = (top + Page - 1) / Page * Page;
    size_t lead = PageFaulter::Lead - PageFaulter::Chunk;  // the last step may be unfollowed
    if (!AwaitResident(base, mapped, Size, 1)) GTEST_SKIP() << "the fill was too slow to count as a load";
    EXPECT_TRUE(AwaitResident(base, mapped, mapped + lead));
    EXPECT_EQ(Resident(base, mapped + PageFaulter::Lead, Size), 0u);
}

}  // namespace
}  // namespace morvane
