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

/// The element at an index of an SDK array held as a pointer and a count. A null pointer holds no element, whatever
/// the count says. @throws std::out_of_range
template <class Element> Element& CheckedElement(Element* elements, std::int64_t count, std::int64_t index) {
    return elements[CheckedIndex(index, elements ? count : 0)];
}

/// The position of a cell in a grid that is stored row by row. @throws std::out_of_range
inline std::size_t CheckedCell(std::uint32_t row, std::uint32_t rows, std::uint32_t column, std::uint32_t columns) {
    return CheckedIndex(row, rows) * columns + CheckedIndex(column, columns);
}

} // namespace Ykr
