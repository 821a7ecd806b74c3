/*
 * Checks an allocator that hands out blocks from one space of fixed size. A block comes from a
 * freed piece that is large enough or from the fresh end, the part at the top not taken yet. Sizes
 * are rounded up to 8 bytes, and a request that does not fit yields a null pointer. The caller
 * passes the size again when freeing. TotalFree, LargestFree and the addresses returned show
 * whether neighbouring pieces were merged.
 */
#include "platform/host/workspace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/environment.h"

namespace morvane {
namespace {

TEST(WorkSpaceTest, ExhaustionYieldsNothingAndFreedBlocksAreReused) {
    WorkSpace space(1024);
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(space.Allocate(128));
    for (void* block : blocks) ASSERT_NE(block, nullptr);
    EXPECT_EQ(space.Allocate(1), nullptr);
    EXPECT_EQ(space.LargestFree(), 0u);
    EXPECT_EQ(space.TotalFree(), 0u);

    space.Free(blocks[2], 128);
    EXPECT_EQ(space.LargestFree(), 128u);
    EXPECT_EQ(space.TotalFree(), 128u);
    // 129 rounds up to 136 and cannot use the hole of 128, while 128 fits it exactly and gets the
    // same address back.
    EXPECT_EQ(space.Allocate(129), nullptr);
    EXPECT_EQ(space.Allocate(128), blocks[2]);
}

// Blocks behind the last one taken are told and taken at once, but only while
// all free memory is that one piece.
TEST(WorkSpaceTest, RoomBehindTheLastBlockTaken) {
    // Each 131 takes 136 bytes, so the space is ten blocks, and eight of them lie behind first.
    // TakeBehind claims three without returning pointers, which leaves five; the next block starts
    // four strides after first, behind first itself and those three.
    WorkSpace space(10 * 136);
    void* spare = space.Allocate(131);
    void* first = space.Allocate(131);
    EXPECT_EQ(space.RoomBehind(first, 131), 8u);
    EXPECT_EQ(space.RoomBehind(spare, 131), 0u) << "not the last block taken";
    space.TakeBehind(131, 3);
    EXPECT_EQ(space.TotalFree(), 5u * 136);
    EXPECT_EQ(space.Allocate(131), static_cast<uint8_t*>(first) + 4 * 136);

    space.Free(spare, 131);
    void* last = space.Allocate(131);  // the freed block is taken again first
    EXPECT_EQ(last, spare);
    void* fresh = space.Allocate(131);
    space.Free(last, 131);
    // Three blocks of room still lie behind fresh, yet the answer is 0 because of the block freed
    // just before.
    EXPECT_EQ(space.RoomBehind(fresh, 131), 0u) << "a free block lies elsewhere";
}

TEST(WorkSpaceTest, ARunFreedAtTheTopGivesBackTheFreshEnd) {
    WorkSpace space(4096);
    void* below = space.Allocate(64);
    void* run = space.Allocate(3 * 136);
    // The run was taken in one piece of 408 bytes and goes back as three blocks of 131, each
    // counted as 136.
    space.FreeRun(run, 131, 3);
    EXPECT_EQ(space.LargestFree(), 4096u - 64);
    space.Free(below, 64);
    EXPECT_EQ(space.LargestFree(), 4096u);
}

TEST(WorkSpaceTest, SizesAreRoundedUpToEightBytes) {
    WorkSpace space(2 * 136);
    void* first = space.Allocate(131);
    EXPECT_EQ(space.TotalFree(), 136u);
    void* second = space.Allocate(131);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<uint8_t*>(second) - static_cast<uint8_t*>(first), 136);
    EXPECT_EQ(space.Allocate(1), nullptr);
}

TEST(WorkSpaceTest, ALargerFreeBlockIsSplit) {
    WorkSpace space(1024);
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(space.Allocate(128));
    space.Free(blocks[1], 128);
    space.Free(blocks[4], 128);
    EXPECT_EQ(space.TotalFree(), 256u);
    void* part = space.Allocate(48);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(space.TotalFree(), 208u);
    EXPECT_EQ(space.LargestFree(), 128u);
    // The 48 left 80 of one hole, and this request must take exactly that rest. Cutting it from
    // the other hole of 128 would leave 80 and 48, and the last request would fail.
    EXPECT_NE(space.Allocate(80), nullptr);
    EXPECT_NE(space.Allocate(128), nullptr);
    EXPECT_EQ(space.TotalFree(), 0u);
}

TEST(WorkSpaceTest, FreeingTheTopBlockReturnsItToTheFreshEnd) {
    WorkSpace space(1024);
    void* low = space.Allocate(100);
    void* high = space.Allocate(600);
    ASSERT_NE(high, nullptr);
    space.Free(high, 600);
    EXPECT_EQ(space.LargestFree(), 1024u - 104);
    EXPECT_NE(space.Allocate(896), nullptr);
    space.Free(low, 100);
    EXPECT_EQ(space.TotalFree(), 1024u - 896);
}

// The reserve block is given up for a smaller request and taken back after it.
TEST(WorkSpaceTest, NeighbouringFreeBlocksAreMerged) {
    WorkSpace space(8192);
    void* reserve = space.Allocate(5500);
    // Behind the 5504 bytes of the reserve remain 2688, exactly 21 blocks of 128. The loop leaves
    // nothing free, so the later 4000 can come from the reserve alone.
    std::vector<void*> blocks;
    while (void* block = space.Allocate(128)) blocks.push_back(block);
    space.Free(reserve, 5500);
    void* rectangle = space.Allocate(4000);
    ASSERT_EQ(rectangle, reserve);
    space.Free(rectangle, 4000);
    EXPECT_EQ(space.LargestFree(), 5504u);
    EXPECT_EQ(space.Allocate(5500), reserve);

    // Block 4 goes last, when both its neighbours are free, and has to join them into 3 * 128 =
    // 384 bytes.
    for (int i : {3, 5, 4}) space.Free(blocks[i], 128);
    EXPECT_EQ(space.LargestFree(), 384u);
    EXPECT_EQ(space.Allocate(384), blocks[3]);
}

TEST(WorkSpaceTest, FreedBlocksBelowTheTopReturnToTheFreshEnd) {
    WorkSpace space(1024);
    void* a = space.Allocate(64);
    void* b = space.Allocate(64);
    void* c = space.Allocate(64);
    ASSERT_NE(c, nullptr);
    space.Free(b, 64);
    space.Free(c, 64);
    EXPECT_EQ(space.LargestFree(), 1024u - 64);
    space.Free(a, 64);
    EXPECT_EQ(space.LargestFree(), 1024u);
    EXPECT_EQ(space.Allocate(1024), a);
}

TEST(WorkSpaceTest, OversizedRequestsYieldNothing) {
    WorkSpace space(4096);
    EXPECT_EQ(space.Allocate(4097), nullptr);
    // Rounding by adding 7 would wrap here: SIZE_MAX - 3 + 7 is 3, which rounds down to 0. A huge
    // request must not pass as a tiny one.
    EXPECT_EQ(space.Allocate(SIZE_MAX), nullptr);
    EXPECT_EQ(space.Allocate(SIZE_MAX - 3), nullptr);
    EXPECT_EQ(space.LargestFree(), 4096u);
}

// Random traffic: blocks never overlap, the free counts match what is held, a
// request of LargestFree() succeeds while one more granule fails, filling up
// leaves no run that fits, and freeing everything gives the whole space back.
TEST(WorkSpaceTest, CountsStayTrueUnderRandomTraffic) {
    constexpr size_t capacity = 64 * 1024;
    WorkSpace space(capacity);
    struct Held {
        uint8_t* block;
        size_t size;
        uint8_t mark;
    };
    std::vector<Held> held;
    size_t used = 0;
    // The fixed seed gives the same traffic in every run, so a failing step can be reached again.
    std::mt19937 random(7);
    const size_t sizes[] = {8, 24, 131, 136, 200, 1000, 4000};
    for (int step = 0; step < 20000; ++step) {
        if (held.empty() || random() % 3 != 0) {
            size_t size = sizes[random() % std::size(sizes)];
            auto* block = static_cast<uint8_t*>(space.Allocate(size));
            if (!block) {
                EXPECT_LT(space.LargestFree(), size);
                continue;
            }
            uint8_t mark = static_cast<uint8_t>(step);
            // The requested bytes are filled with a mark taken from the low byte of the step. A
            // block that overlapped this one and was written later would damage the mark, which is
            // compared before the block is freed.
            std::memset(block, mark, size);
            held.push_back({block, size, mark});
            used += (size + 7) / 8 * 8;
        } else {
            size_t pick = random() % held.size();
            Held h = held[pick];
            for (size_t i = 0; i < h.size; ++i) ASSERT_EQ(h.block[i], h.mark) << step;
            space.Free(h.block, h.size);
            used -= (h.size + 7) / 8 * 8;
            held[pick] = held.back();
            held.pop_back();
        }
        ASSERT_EQ(space.TotalFree(), capacity - used) << step;
        if (step % 1000 == 0) {
            std::vector<void*> taken;
            while (void* block = space.Allocate(136)) taken.push_back(block);
            EXPECT_LT(space.LargestFree(), 136u) << step;
            for (void* block : taken) space.Free(block, 136);
        }
        if (step % 97 == 0) {
            size_t largest = space.LargestFree();
            EXPECT_EQ(space.Allocate(largest + 8), nullptr);
            if (void* probe = largest ? space.Allocate(largest) : nullptr)
                space.Free(probe, largest);
            else
                EXPECT_EQ(largest, 0u);
        }
    }
    for (const Held& h : held) space.Free(h.block, h.size);
    EXPECT_EQ(space.LargestFree(), capacity);
}

// The test sets the variable as it likes; it is put back afterwards.
class ConfiguredSizeTest : public ::testing::Test {
protected:
    testing::EnvironmentSetting kept_{"MORVANE_WORKSPACE", ""};
};

TEST_F(ConfiguredSizeTest, ReadsKibibytesAndFallsBackOnNonsense) {
    // 262144 KiB is 256 MiB, the size used when the variable is missing or not a plain positive
    // decimal number. A minus sign, a blank in front, a letter behind and 20 digits beyond the
    // range of 64 bits lead back to it.
    constexpr size_t standard = 262144u * 1024;
    unsetenv("MORVANE_WORKSPACE");
    EXPECT_EQ(WorkSpace::ConfiguredSize(), standard);
    const std::pair<const char*, size_t> cases[] = {
        {"1024", 1024u * 1024}, {"1", 1024},        {"0", standard},   {"", standard},
        {"abc", standard},      {"-5", standard},   {"12x", standard}, {" 12", standard},
        {"99999999999999999999", standard},
    };
    for (auto [text, size] : cases) {
        setenv("MORVANE_WORKSPACE", text, 1);
        EXPECT_EQ(WorkSpace::ConfiguredSize(), size) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace morvane
