#include "runtime/Record.h"

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

namespace Ykr::Detail {
namespace {

using Kind = Buffer::Kind;

void* AllocateElements(std::size_t count, std::size_t elementSize) {
    std::size_t size = 0;
    if (__builtin_mul_overflow(count, elementSize, &size))
        throw std::bad_alloc();
    return Allocate(size);
}

std::size_t DatumSize(const Buffer& buffer, const void* record) {
    return buffer.datumSize(LoadCount(FieldAt(record, buffer.count), false));
}

std::size_t RowLength(const Buffer& rows, const void* record, std::size_t row) {
    const auto* lengths = static_cast<const std::uint32_t*>(LoadPointer(FieldAt(record, rows.extent)));
    return lengths ? lengths[row] : 0;
}

void ReleaseElements(const Layout& element, void* elements, std::size_t count) noexcept {
    if (elements && !element.IsPlain()) {
        for (std::size_t index = 0; index < count; ++index)
            ReleaseRecord(element, FieldAt(elements, index * element.size));
    }
    Free(elements);
}

void* CloneText(const void* source, Fidelity fidelity) {
    const auto* text = static_cast<const char*>(source);
    return *text != '\0' || fidelity == Fidelity::Exact ? DuplicateText(text, std::strlen(text)) : nullptr;
}

/// A datum of size 0 is not ours: its pointer is copied as it stands, and the copy lives no longer than its owner
/// keeps it.
void* CloneDatum(const void* datum, std::size_t size, Fidelity fidelity) {
    if (size == YkrTextDatum)
        return CloneText(datum, fidelity);
    return size != 0 ? std::memcpy(Allocate(size), datum, size) : const_cast<void*>(datum);
}

void CloneRows(const Buffer& buffer, void* target, const void* sourceRows, Fidelity fidelity) {
    const std::size_t rowCount = LengthOf(buffer, target);
    void* const rows = rowCount != 0 ? AllocateElements(rowCount, sizeof(void*)) : nullptr;
    StorePointer(FieldAt(target, buffer.pointer), rows);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const void* const source = LoadPointer(FieldAt(sourceRows, row * sizeof(void*)));
        StorePointer(FieldAt(rows, row * sizeof(void*)),
                     ElementBlock::Copy(*buffer.element, source, RowLength(buffer, target, row), fidelity).Release());
    }
}

/// The target already holds the counts and tags of the source.
void CloneBuffer(const Buffer& buffer, void* target, const void* source, Fidelity fidelity) {
    void* const field = FieldAt(target, buffer.pointer);
    switch (buffer.kind) {
    case Kind::Text:
        return StorePointer(field, CloneText(source, fidelity));
    case Kind::Datum:
        return StorePointer(field, CloneDatum(source, DatumSize(buffer, target), fidelity));
    case Kind::Rows:
        return CloneRows(buffer, target, source, fidelity);
    case Kind::Record:
    case Kind::Array:
    case Kind::Grid:
        const std::size_t length = LengthOf(buffer, target);
        if (length == 0 && buffer.mayBeNull) // Its being there has a meaning of its own.
            return StorePointer(field, Allocate(0));
        return StorePointer(field, ElementBlock::Copy(*buffer.element, source, length, fidelity).Release());
    }
}

void InitializeElement(const Layout& layout, void* element) {
    std::memcpy(element, layout.defaults, layout.size);
    for (const Buffer& buffer : layout) {
        if (buffer.required) {
            StorePointer(FieldAt(element, buffer.pointer), buffer.kind == Kind::Text
                                                               ? Allocate(1)
                                                               : ElementBlock::Defaults(*buffer.element, 1).Release());
        }
    }
}

struct EmbeddedRange {
    const EmbeddedRecord* first;
    const EmbeddedRecord* last;
    const EmbeddedRecord* begin() const { return first; }
    const EmbeddedRecord* end() const { return last; }
};

EmbeddedRange EmbeddedRecords(const Layout& layout) {
    return {layout.embedded, layout.embedded + layout.embeddedCount};
}

} // namespace

void ReleaseBuffer(const Buffer& buffer, void* record) noexcept {
    void* const owned = LoadPointer(FieldAt(record, buffer.pointer));
    if (!owned)
        return;
    switch (buffer.kind) {
    case Kind::Text:
        return Free(owned);
    case Kind::Datum:
        return Free(DatumSize(buffer, record) != 0 ? owned : nullptr);
    case Kind::Rows:
        for (std::size_t row = 0; row < LengthOf(buffer, record); ++row)
            ReleaseElements(*buffer.element, LoadPointer(FieldAt(owned, row * sizeof(void*))),
                            RowLength(buffer, record, row));
        return Free(owned);
    case Kind::Record:
    case Kind::Array:
    case Kind::Grid:
        return ReleaseElements(*buffer.element, owned, LengthOf(buffer, record));
    }
}

Buffer& BufferRecorder::Add(Kind kind, const void* pointer) {
    if (description.bufferCount == kMaxBuffers)
        throw std::logic_error("a structure has more buffers than kMaxBuffers");
    Buffer& buffer = description.buffers[description.bufferCount++];
    buffer.kind = kind;
    buffer.pointer = OffsetOf(pointer);
    return buffer;
}

Buffer& BufferRecorder::Find(const void* pointer) {
    for (std::size_t index = 0; index < description.bufferCount; ++index) {
        if (description.buffers[index].pointer == OffsetOf(pointer))
            return description.buffers[index];
    }
    throw std::logic_error("a buffer is qualified before it is named");
}

void BufferRecorder::AddEmbedded(const void* record, std::size_t size) {
    if (description.embeddedCount == kMaxEmbedded)
        throw std::logic_error("a structure embeds more records than kMaxEmbedded");
    description.embedded[description.embeddedCount++] = {OffsetOf(record), static_cast<std::uint16_t>(size)};
}

void BufferRecorder::MarkByFields(const void* described) {
    if (described != structure)
        throw std::logic_error("only the described structure itself is copied by fields");
    description.byFields = true;
}

char* DuplicateText(const char* text, std::size_t size) {
    return static_cast<char*>(std::memcpy(Allocate(size + 1), text, size));
}

void SwapBytes(void* first, void* second, std::size_t size) noexcept {
    auto* const bytes = static_cast<char*>(first);
    std::swap_ranges(bytes, bytes + size, static_cast<char*>(second));
}

void CloneRecord(const Layout& layout, void* target, const void* source, Fidelity fidelity) {
    std::memcpy(target, source, layout.size);
    if (layout.KeepsSizeField() && fidelity == Fidelity::DataCopy)
        std::memcpy(target, layout.defaults, sizeof(std::uint16_t));
    for (const Buffer& buffer : layout)
        StorePointer(FieldAt(target, buffer.pointer), nullptr);
    for (const Buffer& buffer : layout) {
        const void* const owned = LoadPointer(FieldAt(source, buffer.pointer));
        if (owned && (!buffer.uncopied || fidelity == Fidelity::Exact))
            CloneBuffer(buffer, target, owned, buffer.verbatim ? Fidelity::Exact : fidelity);
    }
}

void ExchangeRecords(const Layout& layout, void* first, void* second) noexcept {
    SwapBytes(first, second, layout.size);
    if (layout.KeepsSizeField())
        SwapBytes(first, second, sizeof(std::uint16_t));
    for (const Buffer& buffer : layout) {
        if (buffer.uncopied)
            SwapBytes(FieldAt(first, buffer.pointer), FieldAt(second, buffer.pointer), sizeof(void*));
    }
}

void CopyRecord(const Layout& layout, void* destination, const void* source) {
    ScratchRecord copy(layout);
    CloneRecord(layout, copy.Data(), source, Fidelity::DataCopy);
    ExchangeRecords(layout, destination, copy.Data());
}

void MoveRecord(const Layout& layout, void* destination, void* source) noexcept {
    if (destination == source)
        return;
    if (!layout.MovesByFields())
        return static_cast<void>(std::memcpy(destination, source, layout.size));
    ExchangeRecords(layout, destination, source);
    for (const EmbeddedRecord& embedded : EmbeddedRecords(layout))
        std::memcpy(FieldAt(source, embedded.offset), FieldAt(destination, embedded.offset), embedded.size);
}

void ReleaseRecord(const Layout& layout, void* record) noexcept {
    // Backwards, so that jagged rows go before the array that holds their lengths.
    for (const Buffer* buffer = layout.end(); buffer != layout.begin();) {
        --buffer;
        if (LoadPointer(FieldAt(record, buffer->pointer))) // Most are null, and cost no call.
            ReleaseBuffer(*buffer, record);
    }
    std::memcpy(record, layout.defaults, layout.size);
}

void* ResizeBytes(void* array, std::size_t count, std::size_t newCount, std::size_t elementSize) {
    void* const resized = newCount != 0 ? AllocateElements(newCount, elementSize) : nullptr;
    if (count != 0 && array) {
        if (resized)
            std::memcpy(resized, array, std::min(count, newCount) * elementSize);
        Free(array);
    }
    return resized;
}

ElementBlock::ElementBlock(const Layout& element, void* owned, std::size_t length) noexcept
    : layout(&element), elements(owned), count(owned ? length : 0) {}

ElementBlock::ElementBlock(ElementBlock&& other) noexcept { *this = std::move(other); }

ElementBlock& ElementBlock::operator=(ElementBlock&& other) noexcept {
    std::swap(layout, other.layout);
    std::swap(elements, other.elements);
    std::swap(count, other.count);
    return *this;
}

ElementBlock::~ElementBlock() {
    if (elements)
        ReleaseElements(*layout, elements, count);
}

ElementBlock ElementBlock::Defaults(const Layout& element, std::size_t length, std::size_t blank) {
    ElementBlock block(element, length != 0 ? AllocateElements(length, element.size) : nullptr, length);
    for (std::size_t index = blank; index < length; ++index)
        InitializeElement(element, FieldAt(block.elements, index * element.size));
    return block;
}

ElementBlock ElementBlock::Copy(const Layout& element, const void* source, std::size_t length, Fidelity fidelity) {
    if (!source || length == 0)
        return {element, nullptr, 0};
    ElementBlock block(element, AllocateElements(length, element.size), length);
    if (element.IsPlain()) {
        std::memcpy(block.elements, source, length * element.size);
        return block;
    }
    for (std::size_t offset = 0; offset < length * element.size; offset += element.size)
        CloneRecord(element, FieldAt(block.elements, offset), FieldAt(source, offset), fidelity);
    return block;
}

void* ElementBlock::Release() noexcept {
    count = 0;
    return std::exchange(elements, nullptr);
}

void ElementBlock::Install(void* field, std::size_t oldLength, bool keepPrefix) noexcept {
    void* const old = LoadPointer(field);
    if (keepPrefix && old && elements)
        SwapBytes(elements, old, std::min(count, oldLength) * layout->size);
    StorePointer(field, std::exchange(elements, old));
    count = oldLength;
}

} // namespace Ykr::Detail
