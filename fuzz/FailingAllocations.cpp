#include "FailingAllocations.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace Ykr::Fuzz {
namespace {

bool armed = false;
AllocationKind failingKind = AllocationKind::Allocate;
std::uint32_t allocationsLeft = 0; ///< Of the failing kind, before the one that fails.
bool failed = false;

/// Whether this allocation of `kind` is the one that is to fail. Like calloc() below, which the dynamic loader calls
/// before the sanitizers are up, it is not instrumented.
__attribute__((no_sanitize("address", "undefined", "coverage"))) bool FailsNow(AllocationKind kind) {
    if (!armed || kind != failingKind || sparingAllocations != 0)
        return false;
    if (allocationsLeft-- != 0)
        return false;
    armed = false;
    failed = true;
    return true;
}

} // namespace

void FailAllocation(AllocationKind kind, std::uint32_t index) {
    armed = true;
    failingKind = kind;
    allocationsLeft = index;
    failed = false;
}

void StopFailingAllocations() { armed = false; }

bool AllocationFailed() { return failed; }

} // namespace Ykr::Fuzz

// The dynamic loader calls this before the sanitizers are up. explicit_bzero keeps the compiler from turning the
// body back into a call of calloc.
extern "C" __attribute__((no_sanitize("address", "undefined", "coverage"))) void* calloc(std::size_t count,
                                                                                         std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes) || Ykr::Fuzz::FailsNow(Ykr::Fuzz::AllocationKind::Allocate))
        return nullptr;
    void* const memory = std::malloc(bytes);
    if (memory)
        explicit_bzero(memory, bytes);
    return memory;
}

namespace {

void* Allocated(std::size_t size) noexcept { return std::malloc(size != 0 ? size : 1); }

void* AllocatedOrThrown(std::size_t size) {
    void* const memory = Ykr::Fuzz::FailsNow(Ykr::Fuzz::AllocationKind::New) ? nullptr : Allocated(size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

} // namespace

// Every form of operator new and delete but the aligned ones, which stay the sanitizer's, takes its memory from
// malloc(), so that each pairs with each. Only the forms that throw fail.
void* operator new(std::size_t size) { return AllocatedOrThrown(size); }
void* operator new[](std::size_t size) { return AllocatedOrThrown(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocated(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocated(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
