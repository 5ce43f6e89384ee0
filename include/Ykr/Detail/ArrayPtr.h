#pragma once

#include <Ykr/Detail/Layout.h>
#include <Ykr/Detail/Private.h>
#include <Ykr/Fwd.h>

namespace Ykr::Detail {

/// The arrays, process-wide, that hold a list which goes back to the SDK through a releaser. While there are none, no
/// element that an array hands out to be written lies in what the SDK lent in a list, and nothing needs to be readied.
YKR_API extern std::size_t arraysHoldingLists;

/// Where an array's count and element pointer live: in the array itself, or in the structure that it views.
struct ArrayCells {
    std::uint32_t* count;
    void* pointer; ///< The address of the pointer to the elements.
};

/// Owns the private part of an array, and does all that does not depend on the element type.
class YKR_API ArrayPtr {
public:
    /// An empty array of plain values or texts.
    explicit ArrayPtr(const Layout& element);
    /// An empty array of wrappers.
    ArrayPtr(const Class& element, ARRAY_UNDERLYING_MODE mode, bool signedCount);
    explicit ArrayPtr(ArrayCells& owned) noexcept : cells(&owned) {}
    ArrayPtr(const ArrayPtr& other);
    /// Moving out of an array that a getter handed out copies it, and may throw std::bad_alloc.
    ArrayPtr(ArrayPtr&& other);
    ArrayPtr& operator=(const ArrayPtr& other);
    ArrayPtr& operator=(ArrayPtr&& other);
    ~ArrayPtr();

    /// Null after a move.
    ArrayCells* Get() const { return cells; }

    /// The number of elements. An element pointer that the SDK left null holds none, whatever the count says.
    std::uint32_t Count() const { return Elements<void>() ? *cells->count : 0; }
    template <class Element> Element* Elements() const { return *static_cast<Element**>(cells->pointer); }
    /// An element, handed out to be written through a reference: an element that the SDK lent in a list is made ready
    /// for that first.
    template <class Element> Element& WritableElement(std::uint32_t index) const {
        return arraysHoldingLists == 0 ? Elements<Element>()[index] : *static_cast<Element*>(ElementToWrite(index));
    }
    /// Whether the count claims elements that the SDK did not give.
    bool LacksElements() const { return *cells->count != 0 && !Elements<void>(); }

    /// Returns the index if an element stands there. @throws std::out_of_range
    std::uint32_t Checked(std::int64_t index) const;
    /// The wrapper of an element, built on first use.
    void* WrapperAt(std::uint32_t index) const;
    /// @throws std::length_error for a negative count.
    void Resize(std::int64_t count) const;
    /// Replaces the elements by an exact, deep copy of the given ones; null stands for none.
    void Assign(const void* elements, std::uint32_t count) const;

private:
    void* ElementToWrite(std::uint32_t index) const;

    ArrayCells* cells;
};

} // namespace Ykr::Detail
