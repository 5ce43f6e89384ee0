#pragma once

#include <Ykr/Detail/ArrayPtr.h>

namespace Ykr {

/// An SDK array seen as wrappers. Every array class of entities or values is an instance of this template.
///
/// An array either owns its elements or, when a getter handed it out, is a view that reads and writes the count and
/// the elements inside its parent. Arrays that share a count in that parent are resized together.
/// A view whose elements the SDK left out, whatever count it gave, is empty.
///
/// Copy construction gives a second view onto the same elements, which keeps them alive. Assignment, also from a
/// temporary, replaces every element by a deep copy.
///
/// The wrapper of an element is built on first access and belongs to the array: writing or assigning to it changes
/// the element. It ends when the array changes its size, is cleared, is assigned another count or gives its list back
/// early (PDF::Bom::ElementInfo::FreeBOMInfo), when the parent is assigned to, and, in a second view made by copy
/// construction, when the parent of the array that it views goes (the view goes on with a copy of the elements). An
/// assignment to the array, or a refetch of the parent, that gives the array as many elements keeps it, and it shows
/// the new element in its slot. Moving out of it copies the element, and throws
/// std::bad_alloc, with the element as it was, where memory runs out.
template <class Element, ARRAY_UNDERLYING_MODE Mode, class Count> class ArrayBuilder {
public:
    ArrayBuilder() : d(Detail::Access::ClassOf<Element>(), Mode, std::is_signed_v<Count>) {}

    Count size() const {
        const auto count = static_cast<Count>(d.Count());
        return count > 0 ? count : 0;
    }

    /// Added elements are null handles or default records. @throws std::length_error for a negative count.
    void resize(Count count) { d.Resize(count); }
    void clear() { d.Resize(0); }

    /// The index is not checked.
    const Element& operator[](Count index) const { return WrapperAt(static_cast<std::uint32_t>(index)); }
    Element& operator[](Count index) { return WrapperAt(static_cast<std::uint32_t>(index)); }

    /// @throws std::out_of_range
    const Element& at(Count index) const { return WrapperAt(d.Checked(index)); }
    Element& at(Count index) { return WrapperAt(d.Checked(index)); }

private:
    friend struct Detail::Access;
    explicit ArrayBuilder(Detail::ArrayCells& cells) noexcept : d(cells) {}
    Element& WrapperAt(std::uint32_t index) const { return *static_cast<Element*>(d.WrapperAt(index)); }

    Detail::ArrayPtr d;
};

} // namespace Ykr
