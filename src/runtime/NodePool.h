#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define YKR_NODES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YKR_NODES_FROM_HEAP 1
#endif
#endif

namespace Ykr::Detail {

#ifdef YKR_NODES_FROM_HEAP
inline constexpr bool kNodesFromPool = false;
#else
inline constexpr bool kNodesFromPool = true;
#endif

/// @name Memory for nodes
/// A walk builds a node for each wrapper that it is handed, and they all go together when its root goes. The pool
/// serves blocks of up to 1 KiB from slabs of 64 KiB that each hold blocks of one size. It draws on the slab that last
/// regained room, its freed blocks first, so that nodes that go together leave no work for the heap, and nodes built
/// together lie close together. A slab goes back to the heap when its last block has come back, but for one
/// empty slab of each size. Larger blocks come from the heap. Like Allocate(), the pool hands out zeroed memory, and
/// throws std::bad_alloc when there is none.
///
/// Builds with AddressSanitizer use the heap directly, so that it sees each node's lifetime; kNodesFromPool says which.
/// @{

void* AllocateNodeMemory(std::size_t size);
/// `size` is the one that the memory was allocated with. Null is ignored.
void FreeNodeMemory(void* memory, std::size_t size) noexcept;

/// A base that makes `new` and `delete` of a node class go through the pool.
struct Pooled {
    static void* operator new(std::size_t size) { return AllocateNodeMemory(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { FreeNodeMemory(memory, size); }
};
/// @}

} // namespace Ykr::Detail
