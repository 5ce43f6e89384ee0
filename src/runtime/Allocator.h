#pragma once

#include <Ykr/Memory.h>

#include <new>
#include <utility>

namespace Ykr::Detail {

/// Lets a standard container take its memory from Allocate().
template <class Type> struct Allocator {
    using value_type = Type;

    Allocator() = default;
    template <class Other> Allocator(const Allocator<Other>& /*other*/) noexcept {}

    Type* allocate(std::size_t count) { return static_cast<Type*>(Allocate(count * sizeof(Type))); }
    void deallocate(Type* pointer, std::size_t /*count*/) noexcept { Free(pointer); }

    template <class Other> bool operator==(const Allocator<Other>& /*other*/) const { return true; }
    template <class Other> bool operator!=(const Allocator<Other>& /*other*/) const { return false; }
};

/// A base that makes `new` and `delete` of a private part go through Allocate() and Free().
struct Allocated {
    static void* operator new(std::size_t size) { return Allocate(size); }
    static void operator delete(void* pointer) noexcept { Free(pointer); }
};

} // namespace Ykr::Detail
