#pragma once

#include <Ykr/Sdk/Core.h>

#include <type_traits>

namespace Ykr::Detail {

struct Layout;

/// One pointer of a structure that owns what it points to. Positions are byte offsets in that structure.
struct Buffer {
    enum class Kind : std::uint8_t { Text, Record, Array, Grid, Rows, Datum };

    Kind kind{};
    std::uint16_t pointer{};
    std::uint16_t count{};  ///< The number of elements or rows; the tag of a Datum.
    std::uint16_t extent{}; ///< The column count of a Grid; the pointer to the lengths of Rows.
    bool signedCount{};
    bool mayBeNull{}; ///< An array that stays null when its count changes.
    bool required{};  ///< A text or record that a new array element is given at once.
    bool verbatim{};  ///< Always copied with Fidelity::Exact.
    bool uncopied{};  ///< Stays with its structure when the rest is copied or moved.
    const Layout* element{};
    std::size_t (*datumSize)(std::uint32_t tag){};
};

/// A record without buffers inside a structure that is moved by fields: a move copies it from the source, which keeps
/// its own.
struct EmbeddedRecord {
    std::uint16_t offset{};
    std::uint16_t size{};
};

/// All that the machinery knows of a structure or an array element. All-zero bytes are always safe to release.
struct Layout {
    std::size_t size;
    const void* defaults;
    bool hasSizeField;
    const Buffer* buffers;
    std::size_t bufferCount;
    const EmbeddedRecord* embedded;
    std::size_t embeddedCount;
    bool byFields; ///< Copied and moved field by field although it owns no buffers.

    const Buffer* begin() const { return buffers; }
    const Buffer* end() const { return buffers + bufferCount; }
    bool IsPlain() const { return bufferCount == 0; }
    /// A structure that owns buffers, or whose description says so, swaps its fields in a move, where another is
    /// copied whole from the source.
    bool MovesByFields() const { return !IsPlain() || byFields; }
    /// A copy or a move leaves each structure its own size field, but for a structure that is copied whole.
    bool KeepsSizeField() const { return hasSizeField && MovesByFields(); }
};

inline constexpr std::size_t kMaxRecordSize = 1280;
inline constexpr std::size_t kMaxBuffers = 32;
inline constexpr std::size_t kMaxEmbedded = 16;
inline constexpr std::size_t kMaxArraysOnOneCount = 8;

/// What a description gives of a structure.
struct Description {
    Buffer buffers[kMaxBuffers];
    EmbeddedRecord embedded[kMaxEmbedded];
    std::size_t bufferCount = 0;
    std::size_t embeddedCount = 0;
    bool byFields = false;
};

/// The layout of a structure, a scalar, a handle, a text (`char*`) or a pointer to a structure.
template <class Type> const Layout& LayoutOf();

template <class Type, class = void> inline constexpr bool kHasSizeField = false;
template <class Type> inline constexpr bool kHasSizeField<Type, std::void_t<decltype(Type::StructSize)>> = true;

/// The visitor that `VisitBuffers` is called with, once for each structure; it turns the description into a table.
/// A pointer that the description does not name is the caller's or the SDK's: it is copied and never freed.
class BufferRecorder {
public:
    BufferRecorder(const void* described, Description& filled) : structure(described), description(filled) {}

    /// Zero-terminated texts.
    template <class... Pointers> void Texts(Pointers&... texts) {
        static_assert((std::is_same_v<Pointers, char*> && ...));
        (Add(Buffer::Kind::Text, &texts), ...);
    }

    /// Arrays that share one count. An element is a scalar, a handle, a text, a record or a pointer to a record.
    template <class Length, class... Elements> void Arrays(Length& count, Elements*&... arrays) {
        static_assert(sizeof...(Elements) <= kMaxArraysOnOneCount);
        (AddCounted(Buffer::Kind::Array, count, &arrays, LayoutOf<Elements>()), ...);
    }

    /// Arrays of rows times columns elements.
    template <class Length, class... Elements> void Grids(Length& rows, Length& columns, Elements*&... grids) {
        ((AddCounted(Buffer::Kind::Grid, rows, &grids, LayoutOf<Elements>()).extent = OffsetOf(&columns)), ...);
    }

    /// Arrays of `count` rows each, where row i has `lengths[i]` elements.
    template <class Length, class... Elements>
    void Jagged(Length& count, std::uint32_t*& lengths, Elements**&... rows) {
        Arrays(count, lengths);
        ((AddCounted(Buffer::Kind::Rows, count, &rows, LayoutOf<Elements>()).extent = OffsetOf(&lengths)), ...);
    }

    /// Separately allocated records that may be absent.
    template <class... Records> void Optional(Records*&... records) {
        ((Add(Buffer::Kind::Record, &records).element = &LayoutOf<Records>()), ...);
    }

    /// Embedded records. Those that own buffers are swapped field by field in a move; the others, and arrays of
    /// them, are copied from the source, which keeps its own.
    template <class... Records> void Embedded(Records&... records) { (Embed(records), ...); }

    /// A value whose size follows from a tag: `sizeOf` gives bytes, YkrTextDatum, or 0 for a pointer to leave alone.
    template <class Tag, class Value> void Datum(Tag& tag, Value*& datum, std::size_t (*sizeOf)(std::uint32_t tag)) {
        static_assert(sizeof(Tag) == sizeof(std::uint32_t));
        Buffer& buffer = Add(Buffer::Kind::Datum, &datum);
        buffer.count = OffsetOf(&tag);
        buffer.datumSize = sizeOf;
    }

    /// An array named before may be null while its count is not, and then stays null.
    template <class Element> void MayBeNull(Element*& array) { Find(&array).mayBeNull = true; }

    /// The empty texts of a buffer named before stay empty in a copy, where they would become null.
    template <class Element> void Verbatim(Element*& buffer) { Find(&buffer).verbatim = true; }

    /// A buffer named before is neither copied nor moved to another structure.
    template <class Element> void Uncopied(Element*& buffer) { Find(&buffer).uncopied = true; }

    /// The described structure, which owns no buffers, is copied and moved field by field all the same: copies and
    /// moves leave its size field, and a move swaps what is not embedded. Without this, it is copied whole.
    template <class Structure> void ByFields(Structure& described) {
        static_assert(kHasSizeField<Structure>);
        MarkByFields(&described);
    }

private:
    std::uint16_t OffsetOf(const void* field) const {
        return static_cast<std::uint16_t>(static_cast<const char*>(field) - static_cast<const char*>(structure));
    }

    template <class Length>
    Buffer& AddCounted(Buffer::Kind kind, Length& count, const void* pointer, const Layout& element) {
        static_assert(std::is_same_v<Length, std::uint32_t> || std::is_same_v<Length, std::int32_t>);
        Buffer& buffer = Add(kind, pointer);
        buffer.count = OffsetOf(&count);
        buffer.signedCount = std::is_signed_v<Length>;
        buffer.element = &element;
        return buffer;
    }

    template <class Record> void Embed(Record& record) {
        if constexpr (YkrIsPlain<std::remove_all_extents_t<Record>>)
            AddEmbedded(&record, sizeof record);
        else
            VisitBuffers(record, *this);
    }

    YKR_API Buffer& Add(Buffer::Kind kind, const void* pointer);
    YKR_API Buffer& Find(const void* pointer);
    YKR_API void AddEmbedded(const void* record, std::size_t size);
    YKR_API void MarkByFields(const void* described);

    const void* structure;
    Description& description;
};

/// Static storage, so that the padding is zero as well.
template <class Type> inline constexpr Type kDefaultOf{};

template <class Structure> Description Describe() {
    Description description;
    Structure structure{};
    BufferRecorder recorder(&structure, description);
    VisitBuffers(structure, recorder); // No match? The structure lacks its description: see YkrIsPlain.
    return description;
}

template <class Pointee> Buffer SlotBuffer() {
    Buffer buffer;
    if constexpr (!std::is_same_v<Pointee, char>) {
        buffer.kind = Buffer::Kind::Record;
        buffer.required = true;
        buffer.element = &LayoutOf<Pointee>();
    }
    return buffer;
}

template <class Type> const Layout& LayoutOf() {
    static_assert(std::is_trivially_copyable_v<Type> && sizeof(Type) <= kMaxRecordSize);
    if constexpr (std::is_arithmetic_v<Type> || std::is_enum_v<Type> || std::is_same_v<Type, YkrHandle> ||
                  YkrIsPlain<Type>) {
        static constexpr Layout layout{sizeof(Type), &kDefaultOf<Type>, kHasSizeField<Type>, nullptr, 0, nullptr, 0,
                                       false};
        return layout;
    } else if constexpr (std::is_pointer_v<Type>) {
        static const Buffer slot = SlotBuffer<std::remove_pointer_t<Type>>();
        static constexpr Layout layout{sizeof(Type), &kDefaultOf<Type>, false, &slot, 1, nullptr, 0, false};
        return layout;
    } else {
        static const Description description = Describe<Type>();
        static const Layout layout{sizeof(Type),
                                   &kDefaultOf<Type>,
                                   kHasSizeField<Type>,
                                   description.buffers,
                                   description.bufferCount,
                                   description.embedded,
                                   description.embeddedCount,
                                   description.byFields};
        return layout;
    }
}

/// @name What DataCopy(), DataMove() and DataRelease() do, for any layout
/// @{
YKR_API void CopyRecord(const Layout& layout, void* destination, const void* source);
YKR_API void MoveRecord(const Layout& layout, void* destination, void* source) noexcept;
YKR_API void ReleaseRecord(const Layout& layout, void* record) noexcept;
/// @}

} // namespace Ykr::Detail
