#pragma once

// The words that accessors are written in. `d` is the wrapper's private part, and `field` a field of its structure.
// Every setter reads its argument before it changes anything, and changes nothing if it throws.

#include <Ykr/Detail/Wrapper.h>

#include "runtime/ArrayNode.h"
#include "runtime/Binding.h"
#include "runtime/Index.h"

namespace Ykr {
namespace Detail {

template <class Wrapper> using DataType = typename Binding<Wrapper>::Data;

/// What the raw array behind an array class holds, and how its elements are wrapped.
template <class Array> struct ArrayTraits;

template <class Value> struct PlainArrayTraits {
    using Raw = Value;
    using Count = std::uint32_t;
    static constexpr auto kMode = ARRAY_UNDERLYING_MODE::Records;
    static const Class* ElementClass() { return nullptr; }
};
template <class Value> struct ArrayTraits<PlainArray<Value>> : PlainArrayTraits<Value> {};
template <> struct ArrayTraits<CharArray> : PlainArrayTraits<char> {};
template <> struct ArrayTraits<UTF8StringArray> : PlainArrayTraits<char*> {};

template <class Element, ARRAY_UNDERLYING_MODE Mode> struct RawElement { using Type = YkrHandle; };
template <class Element> struct RawElement<Element, ARRAY_UNDERLYING_MODE::Records> { using Type = DataType<Element>; };
template <class Element> struct RawElement<Element, ARRAY_UNDERLYING_MODE::Pointers> {
    using Type = DataType<Element>*;
};

template <class Element, ARRAY_UNDERLYING_MODE Mode, class Length>
struct ArrayTraits<ArrayBuilder<Element, Mode, Length>> {
    using Raw = typename RawElement<Element, Mode>::Type;
    using Count = Length;
    static constexpr auto kMode = Mode;
    static const Class* ElementClass() { return &Access::ClassOf<Element>(); }
};

template <class Array> using RawOf = typename ArrayTraits<Array>::Raw;
template <class Array> using CountOf = typename ArrayTraits<Array>::Count;

template <class Array> void EmbodyArray(Node& node) {
    new (node.publicObject) Array(Access::Wrap<Array, ArrayCells>(AsArray(node)));
}

template <class Array> ArrayClass DescribeArray() {
    return {ArrayTraits<Array>::ElementClass(), ArrayTraits<Array>::kMode, EmbodyArray<Array>};
}

template <class Wrapper> Wrapper& PublicObject(void* object) { return *std::launder(static_cast<Wrapper*>(object)); }

} // namespace Detail

using Detail::NewNode;

/// The `d` of another wrapper, or of the class that a mix-in is part of.
template <class Wrapper> const auto& PrivateOf(const Wrapper& wrapper) { return Detail::Access::PrivateOf(wrapper); }

/// @name Writing buffer pointers
/// The structure of a wrapper may hold what a get entry point lent, which must go back to the SDK as it was lent. Any
/// write of a buffer pointer, at any depth, goes through this first; see Detail::WritableField().
/// @{

/// The field, made the library's to replace; it stays where it is.
template <class Field> Field& Writable(const Detail::NodePtr& d, Field& field) {
    return *static_cast<Field*>(Detail::WritableField(*d.Get(), &field));
}
/// @}

/// @name Scalars and texts
/// A text getter is simply `return d->Name;`.
/// @{
inline YkrBool ToFlag(signed char value) { return value != 0 ? 1 : 0; }

/// The null string stores null; any other, the empty one too, a new buffer.
void StoreText(char*& field, const UTF8String& text);
/// The same for a field of the wrapper's structure.
inline void StoreText(const Detail::NodePtr& d, char*& field, const UTF8String& text) {
    StoreText(Writable(d, field), text);
}
/// @}

/// @name Handle fields
/// @{

/// A wrapper of its own, registered and fetched on first use. Committing or assigning it does not change the field.
template <class Wrapper> Wrapper& CachedEntity(const Detail::NodePtr& d, YkrHandle& field) {
    return Detail::PublicObject<Wrapper>(Detail::ReferencedChild(*d.Get(), Detail::Access::ClassOf<Wrapper>(), field));
}

/// Makes the next CachedEntity() of the field build its wrapper anew.
inline void DropCachedEntity(const Detail::NodePtr& d, const YkrHandle& field) {
    Detail::DropReferenced(*d.Get(), field);
}

inline void StoreHandle(const Detail::NodePtr& d, YkrHandle& field, const AbstractEntity& entity) {
    field = entity.GetId();
    DropCachedEntity(d, field);
}
/// @}

/// @name Embedded and optional records
/// The wrapper may be a value or an entity. The forms for a pointer field serve optional records.
/// @{
template <class Wrapper> Wrapper& CachedRecord(const Detail::NodePtr& d, Detail::DataType<Wrapper>& field) {
    return Detail::PublicObject<Wrapper>(Detail::EmbeddedChild(*d.Get(), Detail::Access::ClassOf<Wrapper>(), &field));
}

/// @throws Error with -105 if the record is absent.
template <class Wrapper> Wrapper& CachedRecord(const Detail::NodePtr& d, Detail::DataType<Wrapper>*& field) {
    return Detail::PublicObject<Wrapper>(Detail::OptionalChild(*d.Get(), Detail::Access::ClassOf<Wrapper>(), &field));
}

template <class Wrapper>
void StoreRecord(const Detail::NodePtr& d, Detail::DataType<Wrapper>& field, const Wrapper& record) {
    Detail::AssignEmbedded(*d.Get(), &field, *PrivateOf(record).Get());
}

template <class Wrapper>
void StoreRecord(const Detail::NodePtr& d, Detail::DataType<Wrapper>*& field, const Wrapper& record) {
    Detail::AssignOptional(*d.Get(), &field, *PrivateOf(record).Get());
}

/// A view of record `index` of the array or grid that `field` leads to, to return by value. It shows that record
/// until the wrapper's contents change (a refetch, an assignment, a change of the grid) or the wrapper goes, and then
/// goes on with a copy of the record as it stood.
template <class Wrapper>
Wrapper CellOf(const Detail::NodePtr& d, Detail::DataType<Wrapper>* const& field, std::size_t index) {
    return Detail::Access::Wrap<Wrapper>(
        Detail::NewCell(*d.Get(), Detail::Access::ClassOf<Wrapper>(), &field[index], index));
}
/// @}

/// @name Arrays
/// They are named by their pointer field; the count is the one that the structure's description gives.
/// @{
template <class Array> Array& CachedArray(const Detail::NodePtr& d, Detail::RawOf<Array>*& field) {
    return Detail::PublicObject<Array>(Detail::ArrayChild(*d.Get(), Detail::DescribeArray<Array>(), &field));
}

/// Makes every element of the field's cached array be built and fetched anew on its next use, for the operations
/// that drop their cached array around a refetch. References to the array stay valid; references to its elements do
/// not.
template <class Raw> void DropCachedArray(const Detail::NodePtr& d, Raw* const& field) {
    Detail::DropCachedElements(*d.Get(), &field);
}

/// One row of a jagged array. @throws std::out_of_range
template <class Array> Array& CachedRow(const Detail::NodePtr& d, Detail::RawOf<Array>**& field, std::uint32_t row) {
    return Detail::PublicObject<Array>(Detail::RowChild(*d.Get(), Detail::DescribeArray<Array>(), &field, row));
}

/// The raw elements of an array, to pass to the SDK; null for an empty one.
template <class Array> Detail::RawOf<Array>* ElementsOf(const Array& array) {
    return PrivateOf(array).template Elements<Detail::RawOf<Array>>();
}

/// Whether the SDK gave a count for an array but no elements. Such an array reads as empty; where its contents matter,
/// the data is broken.
template <class Array> bool LacksElements(const Array& array) { return PrivateOf(array).LacksElements(); }

/// Replaces the elements by a deep copy of raw ones, which stay their owner's. Null or a negative count gives none.
template <class Array>
void CopyElements(Array& array, const Detail::RawOf<Array>* elements, std::int64_t count,
                  Detail::Fidelity fidelity = Detail::Fidelity::Exact) {
    Detail::AssignElements(Detail::NodeIn(PrivateOf(array)), elements,
                           count > 0 ? static_cast<std::uint32_t>(count) : 0, fidelity);
}

/// Copies deeply. Arrays on the same count keep their prefix and get default elements. Texts are copied as by
/// CopyCStringArray(), so that an empty one is stored as null.
template <class Array> void StoreArray(const Detail::NodePtr& d, Detail::RawOf<Array>*& field, const Array& array) {
    constexpr bool isText = std::is_same_v<Detail::RawOf<Array>, char*>;
    CopyElements(CachedArray<Array>(d, field), ElementsOf(array), array.size(),
                 isText ? Detail::Fidelity::DataCopy : Detail::Fidelity::Exact);
}
/// @}

} // namespace Ykr
