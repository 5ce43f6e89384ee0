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

/// Where a copy notes what it takes over as it is; none in a plain copy.
struct CloneContext {
    const HeldRecords* records;
    std::vector<PartialClone::Taken>* taken;
    std::vector<const void*>* held;
};

ElementBlock CopyBlock(const Layout& element, const void* source, std::size_t length, Fidelity fidelity,
                       const CloneContext* context);

/// The lengths of the rows are read from the source, where they stand whether or not the copy takes them.
void CloneRows(const Buffer& buffer, void* target, const void* source, const void* sourceRows, Fidelity fidelity,
               const CloneContext* context) {
    const std::size_t rowCount = LengthOf(buffer, target);
    void* const rows = rowCount != 0 ? AllocateElements(rowCount, sizeof(void*)) : nullptr;
    StorePointer(FieldAt(target, buffer.pointer), rows);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const void* const cells = LoadPointer(FieldAt(sourceRows, row * sizeof(void*)));
        StorePointer(FieldAt(rows, row * sizeof(void*)),
                     CopyBlock(*buffer.element, cells, RowLength(buffer, source, row), fidelity, context).Release());
    }
}

/// The target already holds the counts and tags of the source.
void CloneBuffer(const Buffer& buffer, void* target, const void* source, Fidelity fidelity,
                 const CloneContext* context) {
    void* const field = FieldAt(target, buffer.pointer);
    const void* const owned = LoadPointer(FieldAt(source, buffer.pointer));
    switch (buffer.kind) {
    case Kind::Text:
        return StorePointer(field, CloneText(owned, fidelity));
    case Kind::Datum:
        return StorePointer(field, CloneDatum(owned, DatumSize(buffer, target), fidelity));
    case Kind::Rows:
        return CloneRows(buffer, target, source, owned, fidelity, context);
    case Kind::Record:
    case Kind::Array:
    case Kind::Grid:
        const std::size_t length = LengthOf(buffer, target);
        if (length == 0 && buffer.mayBeNull) // Its being there has a meaning of its own.
            return StorePointer(field, Allocate(0));
        return StorePointer(field, CopyBlock(*buffer.element, owned, length, fidelity, context).Release());
    }
}

/// The bytes of the source, with a copy of each chosen buffer and null for the others.
void CloneChosen(const Layout& layout, void* target, const void* source, BufferSet chosen, Fidelity fidelity,
                 const CloneContext* context) {
    std::memcpy(target, source, layout.size);
    if (layout.KeepsSizeField() && fidelity == Fidelity::DataCopy)
        std::memcpy(target, layout.defaults, sizeof(std::uint16_t));
    for (const Buffer& buffer : layout)
        StorePointer(FieldAt(target, buffer.pointer), nullptr);
    for (std::size_t index = 0; index < layout.bufferCount; ++index) {
        const Buffer& buffer = layout.buffers[index];
        if (LoadPointer(FieldAt(source, buffer.pointer)) && (chosen >> index & 1) != 0 &&
            (!buffer.uncopied || fidelity == Fidelity::Exact))
            CloneBuffer(buffer, target, source, buffer.verbatim ? Fidelity::Exact : fidelity, context);
    }
}

/// A record that the context names keeps the buffers that are no longer those it held at first: they are left null
/// here, and go into the copy once it is complete.
void CloneInto(const Layout& layout, void* target, const void* source, Fidelity fidelity, const CloneContext* context) {
    BufferSet chosen = AllBuffersOf(layout);
    const void* const former = context && !layout.IsPlain() ? context->records->FormerBytes(layout, source) : nullptr;
    if (former) {
        context->held->push_back(source);
        for (std::size_t index = 0; index < layout.bufferCount; ++index) {
            const std::size_t offset = layout.buffers[index].pointer;
            void* const current = LoadPointer(FieldAt(source, offset));
            if (current == LoadPointer(FieldAt(former, offset)))
                continue;
            chosen &= ~(BufferSet{1} << index);
            if (current)
                context->taken->push_back({FieldAt(target, offset), current});
        }
    }
    CloneChosen(layout, target, source, chosen, fidelity, context);
}

ElementBlock CopyBlock(const Layout& element, const void* source, std::size_t length, Fidelity fidelity,
                       const CloneContext* context) {
    if (!source || length == 0)
        return {element, nullptr, 0};
    ElementBlock block(element, AllocateElements(length, element.size), length);
    if (element.IsPlain()) {
        std::memcpy(block.Data(), source, length * element.size);
        return block;
    }
    for (std::size_t offset = 0; offset < length * element.size; offset += element.size)
        CloneInto(element, FieldAt(block.Data(), offset), FieldAt(source, offset), fidelity, context);
    return block;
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
    CloneInto(layout, target, source, fidelity, nullptr);
}

void PartialClone::Make(const Layout& layout, void* target, const void* source, BufferSet chosen, Fidelity fidelity) {
    const CloneContext context{records, &taken, &held};
    try {
        CloneChosen(layout, target, source, chosen, fidelity, records ? &context : nullptr);
    } catch (...) {
        taken.clear();
        held.clear();
        throw;
    }
}

void PartialClone::Complete() noexcept {
    for (const Taken& entry : taken)
        StorePointer(entry.field, entry.buffer);
    taken.clear();
}

BufferSet AllBuffersOf(const Layout& layout) {
    return layout.bufferCount == 64 ? ~BufferSet{0} : (BufferSet{1} << layout.bufferCount) - 1;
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
    return CopyBlock(element, source, length, fidelity, nullptr);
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
