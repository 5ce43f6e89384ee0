#pragma once

// The record of the text buffers whose byte counts views keep (see UTF8StringRef). An address that is freed, or handed
// out again by Allocate() after it was freed elsewhere, loses its entries, so a kept count never outlives its buffer.

#include <cstddef>
#include <cstdint>

namespace Ykr::Detail {

/// The number of entries; while it is 0, nothing needs striking.
extern std::size_t keptCountEntries;

void StrikeKeptCountsOf(const void* buffer) noexcept;

/// Called with every address that Free() releases and that Allocate() hands out.
inline void ForgetKeptCountsOf(const void* buffer) noexcept {
    if (keptCountEntries != 0)
        StrikeKeptCountsOf(buffer);
}

/// A new entry for the buffer, under a number that no other entry ever had. @throws std::bad_alloc
std::uint64_t RecordKeptCount(const void* buffer);
bool HoldsKeptCount(const void* buffer, std::uint64_t serial) noexcept;
void EraseKeptCount(const void* buffer, std::uint64_t serial) noexcept;

} // namespace Ykr::Detail
