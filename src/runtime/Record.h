#pragma once

// Copying and releasing structures by their layout. Nothing here knows of wrappers.

#include <Ykr/Memory.h>

#include <cstring>
#include <type_traits>
#include <vector>

namespace Ykr::Detail {

enum class Fidelity {
    /// As DataCopy(): empty texts become null, and a record copied by fields gets its default size field.
    DataCopy,
    /// Every byte and every text as it stands.
    Exact,
};

inline void* FieldAt(void* record, std::size_t offset) { return static_cast<char*>(record) + offset; }
inline const void* FieldAt(const void* record, std::size_t offset) { return static_cast<const char*>(record) + offset; }

/// Pointer fields have many types, so untyped code reads and writes them as bytes.
inline void* LoadPointer(const void* field) {
    void* pointer = nullptr;
    std::memcpy(&pointer, field, sizeof pointer);
    return pointer;
}
inline void StorePointer(void* field, const void* pointer) { std::memcpy(field, &pointer, sizeof pointer); }

/// The value of a count field; a negative one counts as 0.
inline std::uint32_t LoadCount(const void* field, bool isSigned) {
    std::uint32_t count = 0;
    std::memcpy(&count, field, sizeof count);
    return isSigned && count > INT32_MAX ? 0 : count;
}

/// The number of elements or rows that a buffer of `record` has while it is not null.
inline std::size_t LengthOf(const Buffer& buffer, const void* record) {
    if (buffer.kind == Buffer::Kind::Record)
        return 1;
    const std::size_t count = LoadCount(FieldAt(record, buffer.count), buffer.signedCount);
    return buffer.kind == Buffer::Kind::Grid ? count * LoadCount(FieldAt(record, buffer.extent), buffer.signedCount)
                                             : count;
}

/// Calls `visit(block)`, or `visit(block, bytes)`, with every block that a record owns, at every depth: a block before
/// the blocks of its elements, so that `visit` must not free it. A datum of size 0 is its owner's, not the record's.
template <class Visit> void ForEachOwnedBlock(const Layout& layout, const void* record, const Visit& visit) {
    const auto visitBlock = [&visit](const void* block, std::size_t bytes) {
        if constexpr (std::is_invocable_v<const Visit&, const void*, std::size_t>)
            visit(block, bytes);
        else
            visit(block);
    };
    for (const Buffer& buffer : layout) {
        const void* const owned = LoadPointer(FieldAt(record, buffer.pointer));
        if (!owned)
            continue;
        if (buffer.kind == Buffer::Kind::Datum) {
            const std::size_t size = buffer.datumSize(LoadCount(FieldAt(record, buffer.count), false));
            if (size != 0)
                visitBlock(owned, size == YkrTextDatum ? std::strlen(static_cast<const char*>(owned)) + 1 : size);
            continue;
        }
        if (buffer.kind == Buffer::Kind::Text) {
            visitBlock(owned, std::strlen(static_cast<const char*>(owned)) + 1);
            continue;
        }
        const Layout& element = *buffer.element;
        const std::size_t length = LengthOf(buffer, record);
        if (buffer.kind != Buffer::Kind::Rows) {
            visitBlock(owned, length * element.size);
            for (std::size_t index = 0; index < length; ++index)
                ForEachOwnedBlock(element, FieldAt(owned, index * element.size), visit);
            continue;
        }
        visitBlock(owned, length * sizeof(void*));
        const auto* const lengths = static_cast<const std::uint32_t*>(LoadPointer(FieldAt(record, buffer.extent)));
        for (std::size_t row = 0; row < length; ++row) {
            const void* const cells = LoadPointer(FieldAt(owned, row * sizeof(void*)));
            if (!cells)
                continue;
            const std::size_t rowLength = lengths ? lengths[row] : 0;
            visitBlock(cells, rowLength * element.size);
            for (std::size_t index = 0; index < rowLength; ++index)
                ForEachOwnedBlock(element, FieldAt(cells, index * element.size), visit);
        }
    }
}

/// Frees what one buffer of a record holds, and nothing else; the pointer field is left as it is.
void ReleaseBuffer(const Buffer& buffer, void* record) noexcept;

/// A copy of `size` bytes and a terminator, from Allocate().
char* DuplicateText(const char* text, std::size_t size);

/// Copies deeply into a record that owns nothing yet. If it throws, the target must still be released.
void CloneRecord(const Layout& layout, void* target, const void* source, Fidelity fidelity);

/// A set of the buffers of a layout, a bit for each, in the order of the layout.
using BufferSet = std::uint64_t;
BufferSet AllBuffersOf(const Layout& layout);

/// The records, inside the blocks that a copy reads, that hold buffers of the copier's own already: those of their
/// buffers that no longer hold what the record first held are moved into the copy as they are, and not copied.
class HeldRecords {
public:
    /// The bytes that the record held before any of its buffers became the copier's; null for a record that holds
    /// none of the copier's.
    virtual const void* FormerBytes(const Layout& layout, const void* record) const noexcept = 0;

protected:
    ~HeldRecords() = default;
};

/// A deep copy of some buffers of one record, which reads the rest of the record (counts, the lengths of rows) as it
/// stands. Every record that the copy meets in those buffers, at any depth, and that `held` names, keeps in the copy
/// the buffers that are the copier's already, at the same address, and is listed in Held().
class PartialClone {
public:
    explicit PartialClone(const HeldRecords* held) noexcept : records(held) {}

    /// Fills `target` with the bytes of `source`, a copy of each buffer in `chosen`, and null for every other buffer.
    /// Whether it succeeds or throws, the target is released as a whole, and holds nothing of anyone else's.
    void Make(const Layout& layout, void* target, const void* source, BufferSet chosen, Fidelity fidelity);
    /// Moves what the held records keep into the copy, which owns it from here on; each record in Held() must get
    /// its former bytes back before anything reads or frees it.
    void Complete() noexcept;
    const std::vector<const void*>& Held() const { return held; }

    /// A field of the copy, and the buffer that it is to hold once the copy is complete.
    struct Taken {
        void* field;
        void* buffer;
    };

private:
    const HeldRecords* records;
    std::vector<Taken> taken;
    std::vector<const void*> held;
};

/// Swaps two records, but for what stays with each: the size field of one copied by fields, and uncopied buffers.
void ExchangeRecords(const Layout& layout, void* first, void* second) noexcept;

void SwapBytes(void* first, void* second, std::size_t size) noexcept;

/// A record on the stack that starts with its defaults, and frees the buffers that it holds at the end.
/// New contents are prepared in one and then swapped in, so that a failure leaves the old ones alone.
class ScratchRecord {
public:
    explicit ScratchRecord(const Layout& described) : layout(described) { Forget(); }
    ScratchRecord(const ScratchRecord& other) = delete;
    ScratchRecord& operator=(const ScratchRecord& other) = delete;
    ~ScratchRecord() { ReleaseRecord(layout, bytes); }

    void* Data() { return bytes; }
    /// Whether nothing has been written into it since it was filled with its defaults.
    bool HoldsDefaults() const { return std::memcmp(bytes, layout.defaults, layout.size) == 0; }
    /// For buffers that have gone elsewhere.
    void Forget() { std::memcpy(bytes, layout.defaults, layout.size); }
    /// Frees what it holds, and starts again with the defaults.
    void Reset() { ReleaseRecord(layout, bytes); }

private:
    const Layout& layout;
    alignas(std::max_align_t) char bytes[kMaxRecordSize];
};

/// Owns a raw array and all that its elements own. An empty one holds a null pointer.
class ElementBlock {
public:
    ElementBlock() = default;
    /// Takes over an array from Allocate().
    ElementBlock(const Layout& element, void* owned, std::size_t length) noexcept;
    ElementBlock(ElementBlock&& other) noexcept;
    ElementBlock& operator=(ElementBlock&& other) noexcept;
    ~ElementBlock();

    /// Default elements, but for the first `blank`, which are left zero for a prefix to be swapped in.
    static ElementBlock Defaults(const Layout& element, std::size_t length, std::size_t blank = 0);
    /// A deep copy; a null source gives an empty block.
    static ElementBlock Copy(const Layout& element, const void* source, std::size_t length, Fidelity fidelity);

    void* Data() const { return elements; }
    std::size_t Length() const { return count; }

    /// Gives the array up to the caller.
    void* Release() noexcept;

    /// Puts this array into a pointer field, and takes over the `oldLength` elements that the field held.
    /// With `keepPrefix`, the elements that both arrays have room for stay in the field.
    void Install(void* field, std::size_t oldLength, bool keepPrefix) noexcept;

private:
    const Layout* layout = nullptr;
    void* elements = nullptr;
    std::size_t count = 0;
};

} // namespace Ykr::Detail
