#include "support/Allocations.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define YKR_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YKR_TEST_ASAN 1
#endif
#endif

#ifdef YKR_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr std::size_t kNever = SIZE_MAX;
std::size_t allocations = 0;
std::size_t failingAllocation = kNever;
bool countingBytes = false;
std::size_t allocatedBytes = 0;

} // namespace

// The dynamic loader calls this before the sanitizers are up. explicit_bzero keeps the compiler from turning the
// body back into a call of calloc.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void* calloc(std::size_t count,
                                                                             std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (allocations++ == failingAllocation || __builtin_mul_overflow(count, size, &bytes))
        return nullptr;
    void* const memory = std::malloc(bytes);
    if (memory)
        explicit_bzero(memory, bytes);
    if (memory && countingBytes)
        allocatedBytes += malloc_usable_size(memory);
    return memory;
}

namespace Ykr::Test {

std::size_t CountAllocations(const std::function<void()>& action) {
    const std::size_t before = allocations;
    action();
    return allocations - before;
}

void CountAllocatedBytes(bool counting) { countingBytes = counting; }

std::size_t AllocatedBytes() { return allocatedBytes; }

std::size_t HeapBytesInUse() {
#ifdef YKR_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t FailEachAllocation(const std::function<void()>& action, const std::function<void()>& afterFailure) {
    for (std::size_t passing = 0;; ++passing) {
        const std::size_t failing = failingAllocation = allocations + passing;
        bool threw = false;
        try {
            action();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        failingAllocation = kNever;
        if (allocations <= failing)
            return passing;
        if (threw && afterFailure)
            afterFailure();
    }
}

} // namespace Ykr::Test
