#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Ykr {

inline constexpr const char* kOutOfRange = "Out of range";

/// Returns the index if it lies in [0, count). @throws std::out_of_range
inline std::size_t CheckedIndex(std::int64_t index, std::int64_t count) {
    if (index < 0 || index >= count)
        throw std::out_of_range(kOutOfRange);
    return static_cast<std::size_t>(index);
}

/// The position of a cell in a grid that is stored row by row. @throws std::out_of_range
inline std::size_t CheckedCell(std::uint32_t row, std::uint32_t rows, std::uint32_t column, std::uint32_t columns) {
    return CheckedIndex(row, rows) * columns + CheckedIndex(column, columns);
}

} // namespace Ykr
