#pragma once

#include <cstddef>

namespace Ykr::Detail {

/// @name Memory for nodes
/// A walk builds a node for each wrapper that it is handed, and they all go together when its root goes. The pool
/// serves them from slabs of blocks of one size, whose freed blocks it hands out again last in, first out, so that
/// nodes that go together leave no work for the heap, and the next walk finds its memory in the order in which the
/// last one used it. A slab goes back to the heap when its last block has come back, unless it is the last of its size
/// with room. Like Allocate(), the pool hands out zeroed memory, and throws std::bad_alloc when there is none.
///
/// Builds with AddressSanitizer use the heap directly, so that it sees each node's lifetime.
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
