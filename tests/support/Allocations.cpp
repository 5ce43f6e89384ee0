/*
 * Puts a counting calloc in front of malloc and lets a test fail one chosen allocation. Two
 * counters, for calloc and for operator new, go through Fails(), which numbers each allocation and
 * refuses the one that is armed. The two FailEach loops arm the next number, run the action and
 * stop once a run ends before reaching it. The state is plain globals, so the counts hold only
 * while a single thread allocates.
 */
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

/// Allocations of one kind, in turn, and which of them is to fail.
struct Allocations {
    std::size_t made = 0;
    std::size_t failing = kNever;
};
Allocations callocs;
Allocations news;
bool countingBytes = false;
std::size_t allocatedBytes = 0;
/// What AllocationsInTheSizeOf asks for: 0 while none lives.
std::size_t reusedBufferBytes = 0;
/// While set, what the SDK allocates inside its entry points is not failed.
bool libraryOnly = false;
const int* sdkCallDepth = nullptr;

bool Fails(Allocations& allocations) {
    // A refused allocation is numbered too: with made and failing both 5, this one fails and made
    // becomes 6, by which the loops see that it was reached.
    if (allocations.made++ != allocations.failing)
        return false;
    if (!libraryOnly || !sdkCallDepth || *sdkCallDepth == 0)
        return true;
    ++allocations.failing; // The SDK's own: the next allocation fails in its place.
    return false;
}

} // namespace

// The dynamic loader calls this before the sanitizers are up. explicit_bzero keeps the compiler from turning the
// body back into a call of calloc.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void* calloc(std::size_t count,
                                                                             std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (Fails(callocs) || __builtin_mul_overflow(count, size, &bytes))
        return nullptr;
    // With 40 bytes to match, a request for 24 becomes 40, while one for 48 or 0 stays as it is.
    if (bytes <= reusedBufferBytes && bytes != 0)
        bytes = reusedBufferBytes;
    void* const memory = std::malloc(bytes);
    if (memory)
        explicit_bzero(memory, bytes);
    if (memory && countingBytes)
        allocatedBytes += malloc_usable_size(memory);
    return memory;
}

namespace Ykr::Test {

std::size_t CountAllocations(const std::function<void()>& action) {
    const std::size_t before = callocs.made;
    action();
    return callocs.made - before;
}

// Starting or stopping leaves the sum as it is, so a caller has to compare two readings.
void CountAllocatedBytes(bool counting) { countingBytes = counting; }

std::size_t AllocatedBytes() { return allocatedBytes; }

AllocationsInTheSizeOf::AllocationsInTheSizeOf(const void* buffer) {
    reusedBufferBytes = malloc_usable_size(const_cast<void*>(buffer));
}

// Clears the one shared size, so the end of an inner object would also end the effect of an outer
// one.
AllocationsInTheSizeOf::~AllocationsInTheSizeOf() { reusedBufferBytes = 0; }

std::size_t HeapBytesInUse() {
#ifdef YKR_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void WatchSdkCallDepth(const int* depth) { sdkCallDepth = depth; }

bool OperatorNewFails() { return Fails(news); }

std::size_t FailEachAllocation(const std::function<void()>& action, const std::function<void()>& afterFailure,
                               Failing failing) {
    Allocations& allocations = failing == Failing::OperatorNewInLibrary ? news : callocs;
    libraryOnly = failing != Failing::Allocate;
    for (std::size_t passing = 0;; ++passing) {
        // The copy is needed because Fails() may move the armed number on past the SDK's own
        // allocations. With made at 40 and passing at 2, number 42 is armed, the third of this
        // run.
        const std::size_t failingOne = allocations.failing = allocations.made + passing;
        bool threw = false;
        try {
            action();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        // Disarmed before afterFailure runs, so that none of its allocations is refused.
        allocations.failing = kNever;
        // An action with three allocations gets through when passing is 3, which is then the count
        // returned.
        if (allocations.made <= failingOne) {
            libraryOnly = false;
            return passing;
        }
        if (threw && afterFailure)
            afterFailure();
    }
}

std::size_t FailEachAllocationOfFreshRuns(const std::function<void()>& prepare, const std::function<void()>& action,
                                          const std::function<void(bool threw)>& check, Failing failing) {
    Allocations& allocations = failing == Failing::OperatorNewInLibrary ? news : callocs;
    for (std::size_t passing = 0;; ++passing) {
        prepare();
        libraryOnly = failing != Failing::Allocate;
        // Read after prepare(), whose allocations would otherwise shift the number.
        const std::size_t failingOne = allocations.failing = allocations.made + passing;
        bool threw = false;
        try {
            action();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        allocations.failing = kNever;
        libraryOnly = false;
        // Taken before check(), whose own allocations also raise made.
        const bool failedOne = allocations.made > failingOne;
        check(threw);
        if (!failedOne)
            return passing;
    }
}

} // namespace Ykr::Test
