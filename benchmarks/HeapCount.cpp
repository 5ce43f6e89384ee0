// Counts the calls of the global operator new, which standard containers allocate through, so that the figures
// include them beside those of Ykr::Allocate(). Outside AddressSanitizer, which brings its own free(), it also sees
// every free(), and so can tell the bytes that the blocks of both hold while a piece of work runs.

#include "Measure.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define YKR_BENCH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YKR_BENCH_ASAN 1
#endif
#endif

std::size_t Ykr::Bench::operatorNewCalls = 0;

namespace {

/// Bytes are counted, by the blocks' usable sizes, only between StartPeakOfBytesHeld() and PeakOfBytesHeld(), so
/// that the rest of the program, the timed runs among them, pays nothing for it.
bool watching = false;
std::size_t operatorNewBytes = 0;
std::size_t freedBytes = 0;
std::int64_t peakHeld = 0;

/// While watching, this changes as the bytes held do: every block of Ykr::Allocate() and operator new is freed
/// through free(), and nothing in the work that is watched allocates otherwise.
std::int64_t HeldBytes() {
    return static_cast<std::int64_t>(Ykr::Test::AllocatedBytes() + operatorNewBytes - freedBytes);
}

} // namespace

#ifdef YKR_BENCH_ASAN
const bool Ykr::Bench::kCountsBytesHeld = false;
#else
const bool Ykr::Bench::kCountsBytesHeld = true;

extern "C" void __libc_free(void* memory) noexcept;

// What is held only falls here, so its peak is the most that was held just before a free, or what is held at the end.
extern "C" void free(void* memory) noexcept {
    if (memory && watching) {
        peakHeld = std::max(peakHeld, HeldBytes());
        freedBytes += malloc_usable_size(memory);
    }
    __libc_free(memory);
}
#endif

std::int64_t Ykr::Bench::StartPeakOfBytesHeld() {
    watching = true;
    Ykr::Test::CountAllocatedBytes(true);
    return peakHeld = HeldBytes();
}

std::int64_t Ykr::Bench::PeakOfBytesHeld() {
    watching = false;
    Ykr::Test::CountAllocatedBytes(false);
    return std::max(peakHeld, HeldBytes());
}

void* operator new(std::size_t size) {
    ++Ykr::Bench::operatorNewCalls;
    if (void* const memory = std::malloc(size != 0 ? size : 1)) {
        if (watching)
            operatorNewBytes += malloc_usable_size(memory);
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
