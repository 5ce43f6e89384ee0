#include "runtime/NodePool.h"

#include <Ykr/Memory.h>

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace Ykr::Detail {

#ifdef YKR_NODES_FROM_HEAP

void* AllocateNodeMemory(std::size_t size) { return Allocate(size); }

void FreeNodeMemory(void* memory, std::size_t /*size*/) noexcept { Free(memory); }

#else

namespace {

/// Blocks are handed out in whole granules; larger ones come from the heap.
constexpr std::size_t kBlockGranule = 16;
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kSizeClasses = kLargestBlock / kBlockGranule;
constexpr std::size_t kSlabSize = std::size_t{64} * 1024;

/// Each slab holds blocks of one size class. Each block begins with the address of its slab, so that a block that
/// comes back finds its slab, and a slab whose blocks have all come back goes back to the heap, unless its class has
/// no empty slab yet: one stays, so that a loop that builds and drops a few wrappers at a time does not go to the heap
/// each time. An empty pool thus keeps one slab for each size class that it has served.
///
/// It has no destructor, so that wrappers with static storage can use it at exit.
class NodePool {
public:
    void* Take(std::size_t size) {
        const std::size_t sizeClass = SizeClassOf(size);
        if (sizeClass >= kSizeClasses)
            return Allocate(size);
        Slab* const slab = withRoom[sizeClass] ? withRoom[sizeClass] : NewSlab(sizeClass);
        if (slab == emptySlab[sizeClass])
            emptySlab[sizeClass] = nullptr;
        Block* block = slab->freeBlocks;
        if (block) {
            slab->freeBlocks = block->next;
            std::memset(block + 1, 0, slab->blockSize - sizeof(Block));
        } else {
            // Still as the heap zeroed it.
            block = reinterpret_cast<Block*>(std::exchange(slab->unused, slab->unused + slab->blockSize));
        }
        if (++slab->blocksInUse == slab->capacity)
            Unlink(*slab);
        block->slab = slab;
        return block + 1;
    }

    void Give(void* memory, std::size_t size) noexcept {
        if (!memory || SizeClassOf(size) >= kSizeClasses)
            return Free(memory);
        Block* const block = static_cast<Block*>(memory) - 1;
        Slab& slab = *block->slab;
        if (slab.blocksInUse-- == slab.capacity)
            Link(slab);
        block->next = std::exchange(slab.freeBlocks, block);
        if (slab.blocksInUse != 0)
            return;
        if (!emptySlab[slab.sizeClass]) {
            emptySlab[slab.sizeClass] = &slab;
        } else {
            Unlink(slab);
            Free(&slab);
        }
    }

private:
    struct Slab;

    /// The header of a block; what the caller gets follows it.
    struct alignas(kBlockGranule) Block {
        union {
            Slab* slab;  ///< While the block is handed out.
            Block* next; ///< While it is in its slab's list of free blocks.
        };
    };

    /// The header of a slab; its blocks follow it.
    struct alignas(kBlockGranule) Slab {
        Slab* previous = nullptr; ///< In the list of the slabs of its class that have room.
        Slab* next = nullptr;
        Block* freeBlocks = nullptr;
        char* unused = nullptr; ///< Where the blocks that were never handed out begin.
        std::size_t sizeClass = 0;
        std::size_t blockSize = 0;
        std::size_t capacity = 0;
        std::size_t blocksInUse = 0;
    };

    static std::size_t SizeClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kBlockGranule; }

    Slab* NewSlab(std::size_t sizeClass) {
        auto* const slab = new (Allocate(kSlabSize)) Slab;
        slab->unused = reinterpret_cast<char*>(slab + 1);
        slab->sizeClass = sizeClass;
        slab->blockSize = sizeof(Block) + (sizeClass + 1) * kBlockGranule;
        slab->capacity = (kSlabSize - sizeof(Slab)) / slab->blockSize;
        Link(*slab);
        return slab;
    }

    void Link(Slab& slab) noexcept {
        Slab*& first = withRoom[slab.sizeClass];
        slab.previous = nullptr;
        slab.next = std::exchange(first, &slab);
        if (slab.next)
            slab.next->previous = &slab;
    }

    void Unlink(Slab& slab) noexcept {
        (slab.previous ? slab.previous->next : withRoom[slab.sizeClass]) = slab.next;
        if (slab.next)
            slab.next->previous = slab.previous;
        slab.previous = slab.next = nullptr;
    }

    Slab* withRoom[kSizeClasses]{};  ///< For each size class, the slabs that have room, the one to use first.
    Slab* emptySlab[kSizeClasses]{}; ///< For each size class, the one slab with room and no block in use, if any.
};

NodePool pool;
static_assert(std::is_trivially_destructible_v<NodePool>, "wrappers with static storage use it at exit");

} // namespace

void* AllocateNodeMemory(std::size_t size) { return pool.Take(size); }

void FreeNodeMemory(void* memory, std::size_t size) noexcept { pool.Give(memory, size); }

#endif

} // namespace Ykr::Detail
