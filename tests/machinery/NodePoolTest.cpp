#include "runtime/NodePool.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace Ykr::Test {
namespace {

using Detail::AllocateNodeMemory;
using Detail::FreeNodeMemory;

/// Blocks of one size, given back in any case.
class Blocks {
public:
    explicit Blocks(std::size_t size) : size(size) {}
    Blocks(const Blocks& other) = delete;
    Blocks& operator=(const Blocks& other) = delete;
    ~Blocks() { Clear(); }

    /// Its place comes first, so that no block is lost; a null one is never given back.
    void* Add() {
        blocks.push_back(nullptr);
        return blocks.back() = AllocateNodeMemory(size);
    }
    std::size_t Count() const { return blocks.size(); }
    void GiveBack(std::size_t index) {
        FreeNodeMemory(blocks[index], size);
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() {
        for (void* const block : blocks)
            FreeNodeMemory(block, size);
        blocks.clear();
    }
    bool AllZero() const {
        return std::all_of(blocks.begin(), blocks.end(), [&](const void* block) {
            if (!block)
                return true;
            const auto* const bytes = static_cast<const unsigned char*>(block);
            return std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte == 0; });
        });
    }

private:
    std::size_t size;
    std::vector<void*> blocks;
};

TEST(NodePool, BlocksOfEverySizeComeAlignedAndZeroedAlsoWhenReused) {
    for (const std::size_t size : {1, 16, 17, 1000, 1024, 1025, 70'000}) {
        SCOPED_TRACE(size);
        Blocks kept(size); // So that the pool is not empty when the others go back.
        kept.Add();
        Blocks blocks(size);
        for (int round = 0; round < 2; ++round) {
            for (int index = 0; index < 100; ++index)
                std::memset(blocks.Add(), 0xA5, size);
            blocks.Clear();
            for (int index = 0; index < 100; ++index) {
                const void* const block = blocks.Add();
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0U);
            }
            EXPECT_TRUE(blocks.AllZero());
            blocks.Clear();
        }
    }
}

TEST(NodePool, AnEmptyPoolGivesMostOfItsMemoryBack) {
    constexpr std::size_t kBlocks = 100'000; // Far more than an empty pool keeps.
    Blocks blocks(512);
    const auto fill = [&] {
        for (std::size_t index = 0; index < kBlocks; ++index)
            blocks.Add();
    };
    fill();
    blocks.Clear();
    // A pool that kept everything would not need the heap again.
    EXPECT_GT(CountAllocations(fill), 500U);
}

TEST(NodePool, BlocksThatComeAndGoAtTheEdgeOfASlabDoNotGoToTheHeap) {
    if (!Detail::kNodesFromPool)
        GTEST_SKIP() << "Nodes come from the heap in this build.";
    // Blocks up to the first that begins a slab: the others of that size are full.
    Blocks blocks(512);
    blocks.Add();
    for (int taken = 1; CountAllocations([&] { blocks.Add(); }) == 0; ++taken)
        ASSERT_LT(taken, 100'000) << "No block began a slab.";
    // One of a full slab comes back, then the only one of the new slab, and two are taken.
    const std::size_t allocations = CountAllocations([&] {
        for (int round = 0; round < 100; ++round) {
            blocks.GiveBack(blocks.Count() - 2);
            blocks.GiveBack(blocks.Count() - 1);
            blocks.Add();
            blocks.Add();
        }
    });
    EXPECT_EQ(allocations, 0U);
}

TEST(NodePool, RunningOutOfMemoryThrowsAndLeavesThePoolUsable) {
    Blocks blocks(200);
    const std::size_t allocations = FailEachAllocation(
        [&] {
            blocks.Clear();
            for (int index = 0; index < 2'000; ++index)
                std::memset(blocks.Add(), 0xA5, 200);
        },
        [&] {
            blocks.Clear();
            for (int index = 0; index < 100; ++index)
                blocks.Add();
            EXPECT_TRUE(blocks.AllZero());
        });
    EXPECT_GT(allocations, 0U);
}

} // namespace
} // namespace Ykr::Test
