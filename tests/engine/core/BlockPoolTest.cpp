#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using engine::BlockPool;

namespace {

// Fills a block with a pattern of its own, so that two blocks handed out
// over each other show up as a broken pattern.
void Stamp(void* block, std::size_t bytes, std::uint8_t mark) { std::memset(block, mark, bytes); }
bool Holds(const void* block, std::size_t bytes, std::uint8_t mark) {
    const auto* p = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < bytes; ++i)
        if (p[i] != mark) return false;
    return true;
}

}  // namespace

// More blocks than one huge-page region holds, of several sizes at once, so
// that the walk crosses regions and chunks of different sizes share them.
TEST(BlockPool, BlocksOfManyRegionsNeverOverlapAndKeepTheirAlignment) {
    struct Made {
        void* block;
        std::size_t bytes;
        std::uint8_t mark;
    };
    const std::size_t sizes[] = {8, 24, 64, 200, 512};
    std::vector<Made> made;
    for (int i = 0; i < 20000; ++i) {
        const std::size_t bytes = sizes[static_cast<std::size_t>(i) % std::size(sizes)];
        const auto mark = static_cast<std::uint8_t>(i * 7 + 1);
        void* block = BlockPool::Allocate(bytes);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << "block " << i << " of " << bytes << " bytes";
        Stamp(block, bytes, mark);
        made.push_back({block, bytes, mark});
    }
    std::set<void*> distinct;
    for (const Made& m : made) {
        EXPECT_TRUE(Holds(m.block, m.bytes, m.mark));
        distinct.insert(m.block);
    }
    EXPECT_EQ(distinct.size(), made.size());
    for (const Made& m : made) BlockPool::Free(m.block, m.bytes);
}

TEST(BlockPool, AFreedBlockServesTheNextRequestOfItsSizeAndLargeOnesPassThrough) {
    void* first = BlockPool::Allocate(48);
    Stamp(first, 48, 0x5a);
    BlockPool::Free(first, 48);
    void* again = BlockPool::Allocate(48);
    ASSERT_NE(again, nullptr);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(again, first);  // under the address sanitizer every block comes from the global allocator
#endif
    Stamp(again, 48, 0x3c);
    BlockPool::Free(again, 48);

    void* large = BlockPool::Allocate(4096);
    ASSERT_NE(large, nullptr);
    Stamp(large, 4096, 0x11);
    EXPECT_TRUE(Holds(large, 4096, 0x11));
    BlockPool::Free(large, 4096);
    BlockPool::Free(nullptr, 64);
}
