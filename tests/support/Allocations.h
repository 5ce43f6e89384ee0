#pragma once

// The test programs bring their own calloc, through which they see and can fail every Ykr::Allocate().

#include <cstddef>
#include <functional>

namespace Ykr::Test {

std::size_t CountAllocations(const std::function<void()>& action);

/// While counting, the bytes of the blocks that Ykr::Allocate() gets are added up, as malloc_usable_size() gives
/// them; AllocatedBytes() gives the sum.
void CountAllocatedBytes(bool counting);
std::size_t AllocatedBytes();

/// While it lives, every allocation that `buffer` could hold asks the system for as many bytes as `buffer` has. The
/// system's allocator may have given `buffer` more bytes than were asked for, when what was left of a free block would
/// have been too small to keep, and it gives a freed small block out again only for a request of the block's own size:
/// so without this, a shorter text would not come at the address of `buffer` once that is freed. Takes a live buffer.
/// AddressSanitizer sees no overflow of a block that this enlarged, so keep it to the allocations that need it.
class AllocationsInTheSizeOf {
public:
    explicit AllocationsInTheSizeOf(const void* buffer);
    AllocationsInTheSizeOf(const AllocationsInTheSizeOf& other) = delete;
    AllocationsInTheSizeOf& operator=(const AllocationsInTheSizeOf& other) = delete;
    ~AllocationsInTheSizeOf();
};

/// The bytes that the heap's blocks in use hold now, of every kind of allocation: a difference of two shows what a
/// piece of work left allocated, its standard containers included.
std::size_t HeapBytesInUse();

/// Which allocations FailEachAllocation() fails in turn.
enum class Failing {
    Allocate,             ///< Those of Ykr::Allocate(), through the system's calloc, wherever they are made.
    AllocateInLibrary,    ///< The same, but for those that the SDK makes inside its entry points.
    OperatorNewInLibrary, ///< Those of the global operator new, but for the SDK's own.
};

/// Runs `action` with its first allocation failing, then with its second, and so on, until it gets through without a
/// failure. `afterFailure` runs each time that std::bad_alloc came out. Returns the number of allocations.
std::size_t FailEachAllocation(const std::function<void()>& action, const std::function<void()>& afterFailure = {},
                               Failing failing = Failing::Allocate);

/// Runs `action` with its first allocation failing, then with its second, and so on, as FailEachAllocation() does, but
/// from a fresh start each time: `prepare` runs before each run, none of its allocations failing, and `check` after it,
/// told whether std::bad_alloc came out; neither may throw it. Returns the number of allocations of `action`.
std::size_t FailEachAllocationOfFreshRuns(const std::function<void()>& prepare, const std::function<void()>& action,
                                          const std::function<void(bool threw)>& check,
                                          Failing failing = Failing::Allocate);

/// Where the stand-in counts how deep calls into its entry points are nested, so that no allocation of its own is
/// failed where only the library's are to be.
void WatchSdkCallDepth(const int* depth);

/// For the test programs' operator new: whether this allocation is the one to fail.
bool OperatorNewFails();

} // namespace Ykr::Test
