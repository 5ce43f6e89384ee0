#pragma once

#include <Ykr/Detail/ArrayPtr.h>
#include <Ykr/UTF8String.h>
#include <Ykr/UTF8StringRef.h>

namespace Ykr {

/// An SDK array of scalars: DoubleArray, LongArray, ByteArray and their like.
///
/// An array either owns its elements or, when a getter handed it out, is a view that reads and writes the count and
/// the elements inside its parent. Arrays that share a count in that parent are resized together. A copy owns its
/// elements, and assigning to a view writes through.
/// A view whose elements the SDK left out, whatever count it gave, is empty.
template <class Element> class PlainArray {
public:
    PlainArray() : d(Detail::LayoutOf<Element>()) {}

    unsigned int size() const { return d.Count(); }

    /// Added elements are zero.
    void resize(unsigned int count) { d.Resize(count); }
    void clear() { d.Resize(0); }

    /// Replaces the elements; a null address empties the array.
    void assign(const Element* values, unsigned int count) { d.Assign(values, count); }

    /// The index is not checked. The non-const access hands out that element to be written: where the SDK lent it in
    /// a list, the lent bytes around it are kept aside first, so that the list goes back as lent, which may throw
    /// std::bad_alloc; write that element alone through the reference. Read through the const access, which copies
    /// nothing.
    const Element& operator[](unsigned int index) const { return d.Elements<Element>()[index]; }
    Element& operator[](unsigned int index) { return d.WritableElement<Element>(index); }

    /// @throws std::out_of_range
    const Element& at(unsigned int index) const { return (*this)[d.Checked(index)]; }
    Element& at(unsigned int index) { return (*this)[d.Checked(index)]; }

protected:
    explicit PlainArray(Detail::ArrayCells& cells) noexcept : d(cells) {}

private:
    friend struct Detail::Access;

    Detail::ArrayPtr d;
};

/// An array of characters, which need not end with a zero byte.
class YKR_API CharArray final : public PlainArray<char> {
public:
    CharArray() = default;

    /// The characters in place; null for an empty array.
    const char* GetArray() const;

    /// The characters up to the first zero byte, or all of them; never the null string.
    UTF8String ToUTF8String() const;

private:
    friend struct Detail::Access;
    explicit CharArray(Detail::ArrayCells& cells) noexcept : PlainArray(cells) {}
};

/// An array of texts, each of which may be null. It owns or views them as a PlainArray does its elements.
class YKR_API UTF8StringArray final {
public:
    UTF8StringArray();

    unsigned int size() const { return d.Count(); }

    /// Texts added to an empty array are null; texts added to any other are empty.
    void resize(unsigned int count);
    void clear();

    /// A copy of the text. The index is not checked.
    UTF8String operator[](unsigned int index) const;
    /// A view through which the text can be replaced. It ends when the array is resized or assigned to.
    UTF8StringRef operator[](unsigned int index);

    /// @throws std::out_of_range
    UTF8String at(unsigned int index) const;
    UTF8StringRef at(unsigned int index);

private:
    friend struct Detail::Access;
    explicit UTF8StringArray(Detail::ArrayCells& cells) noexcept : d(cells) {}

    Detail::ArrayPtr d;
};

} // namespace Ykr
