#pragma once

// Lets a fuzz target fail one allocation: of the system's calloc(), through which Ykr::Allocate() takes its memory, or
// of the global operator new, whoever makes it but the played SDK. A target that links FailingAllocations.cpp replaces
// both for the whole process; while it arms no failure they only count nothing and allocate. An allocation made while
// an SpareAllocations is alive, as the played SDK's entry points hold one, never fails.

#include <cstdint>

namespace Ykr::Fuzz {

enum class AllocationKind : std::uint8_t {
    Allocate, ///< Ykr::Allocate(), which takes its memory from calloc().
    New,      ///< The global operator new.
};

/// From now on the allocation of `kind` numbered `index`, counted from 0, fails, and only it.
void FailAllocation(AllocationKind kind, std::uint32_t index);
/// No allocation fails from here on. Harmless where none was to.
void StopFailingAllocations();
/// Whether an allocation failed since the last FailAllocation().
bool AllocationFailed();

/// How many SpareAllocations are alive.
inline std::uint32_t sparingAllocations = 0;

/// While one is alive, no allocation fails, nor is it counted.
class SpareAllocations {
public:
    SpareAllocations() { ++sparingAllocations; }
    SpareAllocations(const SpareAllocations& other) = delete;
    SpareAllocations& operator=(const SpareAllocations& other) = delete;
    ~SpareAllocations() { --sparingAllocations; }
};

} // namespace Ykr::Fuzz
