// Links between line records: 4 bytes each, pointing either way across the
// work space, null as null.
#include <gtest/gtest.h>

#include "core/editor.h"
#include "platform/host/workspace.h"

namespace morvane {
namespace {

TEST(LineLink, NamesRecordsEitherWayAcrossTheWorkSpace) {
    constexpr size_t Record = 160;
    constexpr size_t Far = size_t{3} << 30;
    WorkSpace space(Far + 2 * Record);  // reserved, but only touched pages cost memory
    auto* first = static_cast<LineRecord*>(space.Allocate(Record));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(space.Allocate(Far - Record), nullptr);
    auto* last = static_cast<LineRecord*>(space.Allocate(Record));
    ASSERT_NE(last, nullptr);
    ASSERT_GE(reinterpret_cast<char*>(last) - reinterpret_cast<char*>(first), static_cast<ptrdiff_t>(Far));

    first->next = last;
    first->prev = nullptr;
    last->prev = first;
    last->next = first->prev;
    EXPECT_EQ(first->next.get(), last);
    EXPECT_EQ(last->prev.get(), first);
    EXPECT_EQ(first->prev.get(), nullptr);
    EXPECT_EQ(last->next.get(), nullptr);
    last->next = first->next;  // copied as the record it names, not as a distance
    EXPECT_EQ(last->next.get(), last);
    first->prev = first;
    EXPECT_EQ(first->prev.get(), first);
    EXPECT_EQ(sizeof(LineLink), 4u);
}

}  // namespace
}  // namespace morvane
