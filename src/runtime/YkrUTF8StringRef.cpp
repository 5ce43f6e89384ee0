#include <Ykr/UTF8StringRef.h>

#include <Ykr/Memory.h>

#include "runtime/ArrayNode.h"
#include "runtime/Index.h"
#include "runtime/KeptCounts.h"
#include "runtime/TextKeeper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <unordered_map>
#include <utility>

namespace Ykr {
namespace Detail {

std::size_t keptCountEntries = 0;

namespace {

/// The record takes its memory from the system's heap itself, since Free() and Allocate() look into it.
template <class Type> struct SystemAllocator {
    using value_type = Type;

    SystemAllocator() = default;
    template <class Other> SystemAllocator(const SystemAllocator<Other>& /*other*/) noexcept {}

    Type* allocate(std::size_t count) {
        if (void* const memory = std::calloc(count, sizeof(Type)))
            return static_cast<Type*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(Type* pointer, std::size_t /*count*/) noexcept { std::free(pointer); }

    template <class Other> bool operator==(const SystemAllocator<Other>& /*other*/) const { return true; }
    template <class Other> bool operator!=(const SystemAllocator<Other>& /*other*/) const { return false; }
};

/// Buffer address to the serial numbers of its entries: several views may keep counts of one buffer.
using KeptCounts =
    std::unordered_multimap<const void*, std::uint64_t, std::hash<const void*>, std::equal_to<const void*>,
                            SystemAllocator<std::pair<const void* const, std::uint64_t>>>;

/// Never destroyed, since Free() may look into it while the program ends.
KeptCounts& Record() {
    static KeptCounts& record = *new KeptCounts;
    return record;
}

std::uint64_t lastSerial = 0;

KeptCounts::iterator Find(const void* buffer, std::uint64_t serial) noexcept {
    const auto [first, last] = Record().equal_range(buffer);
    const auto found = std::find_if(first, last, [serial](const auto& entry) { return entry.second == serial; });
    return found != last ? found : Record().end();
}

} // namespace

void StrikeKeptCountsOf(const void* buffer) noexcept { keptCountEntries -= Record().erase(buffer); }

std::uint64_t RecordKeptCount(const void* buffer) {
    Record().emplace(buffer, lastSerial + 1);
    ++keptCountEntries;
    return ++lastSerial;
}

bool HoldsKeptCount(const void* buffer, std::uint64_t serial) noexcept {
    return keptCountEntries != 0 && Find(buffer, serial) != Record().end();
}

void EraseKeptCount(const void* buffer, std::uint64_t serial) noexcept {
    if (keptCountEntries == 0)
        return;
    const auto found = Find(buffer, serial);
    if (found != Record().end()) {
        Record().erase(found);
        --keptCountEntries;
    }
}

} // namespace Detail

namespace {

std::size_t LengthOf(const char* text) { return text ? std::strlen(text) : 0; }

/// What a view built anew on the field counts. It reads the text only up to its terminator.
std::uint32_t MeasuredCount(const char* text) { return text ? static_cast<std::uint32_t>(std::strlen(text) + 1) : 0; }

} // namespace

UTF8StringRef::UTF8StringRef(char*& text) noexcept : place{&text}, holder(nullptr) {}

UTF8StringRef::UTF8StringRef(Detail::Node& slotHolder, std::uint32_t position, std::uint32_t index) noexcept
    : holder(&slotHolder) {
    place.slot = {position, index};
    HoldHolder();
}

UTF8StringRef::UTF8StringRef(char*& field, Detail::TextKeeper& fieldKeeper) noexcept
    : place{&field}, holder(nullptr), keeper(&fieldKeeper) {
    HoldHolder();
}

UTF8StringRef::UTF8StringRef(UTF8StringRef&& other) noexcept
    : place(other.place), holder(other.holder), keeper(other.keeper),
      keptBuffer(std::exchange(other.keptBuffer, nullptr)), keptSerial(other.keptSerial), keptCount(other.keptCount) {
    HoldHolder(); // The other view still shows the field.
}

UTF8StringRef::~UTF8StringRef() {
    DropKeptCount();
    LetGoOfHolder();
}

UTF8StringRef TextSlotView(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept {
    return {holder, position, index};
}

UTF8StringRef KeptTextView(char*& field, Detail::TextKeeper& keeper) noexcept { return {field, keeper}; }

bool UTF8StringRef::HolderEnded() const { return holder ? holder->ended : keeper && keeper->ended; }

void UTF8StringRef::HoldHolder() noexcept {
    if (holder)
        Detail::HoldTextView(*holder);
    else if (keeper)
        ++keeper->views;
}

void UTF8StringRef::LetGoOfHolder() noexcept {
    if (holder)
        Detail::ReleaseTextView(*holder);
    else if (keeper && --keeper->views == 0 && keeper->ended)
        keeper->release(*keeper);
}

UTF8StringRef& UTF8StringRef::operator=(const char* text) { return Store(text, LengthOf(text), LengthOf(text)); }

UTF8StringRef& UTF8StringRef::operator=(const UTF8String& text) {
    return Store(text.c_str(), text.size(), text.size());
}

UTF8StringRef& UTF8StringRef::operator=(const UTF8StringRef& other) & {
    return Store(other.c_str(), other.size(), other.size());
}

UTF8StringRef& UTF8StringRef::operator=(const UTF8StringRef& other) && { return *this = other; }

UTF8StringRef& UTF8StringRef::operator=(UTF8StringRef&& other) & noexcept {
    std::swap(place, other.place);
    std::swap(holder, other.holder);
    std::swap(keeper, other.keeper);
    std::swap(keptBuffer, other.keptBuffer);
    std::swap(keptSerial, other.keptSerial);
    std::swap(keptCount, other.keptCount);
    return *this;
}

UTF8StringRef::operator UTF8String() const { return c_str(); }

unsigned int UTF8StringRef::size() const {
    const std::uint32_t byteCount = ByteCount(Field());
    return byteCount != 0 ? byteCount - 1 : 0;
}

void UTF8StringRef::resize(unsigned int size) {
    const std::uint32_t byteCount = ByteCount(Field());
    if (size == 0 ? byteCount == 0 : size + std::uint64_t{1} == byteCount)
        return;
    Store(Field(), std::min<std::size_t>(byteCount, size), size);
}

void UTF8StringRef::clear() { resize(0); }

char UTF8StringRef::at(unsigned int index) const {
    const char* const field = Field();
    return field[CheckedIndex(index, ByteCount(field))];
}

char& UTF8StringRef::at(unsigned int index) {
    CheckedIndex(index, ByteCount(Field()));
    return WritableBytes()[index];
}

namespace {

/// The number of texts that the holder's pointer field at `position` leads to; for an array, its count.
std::size_t TextsIn(Detail::Node& holder, std::uint32_t position) {
    using namespace Detail;
    if (holder.kind == Node::Kind::Array)
        return LoadPointer(AsArray(holder).pointer) ? AsArray(holder).Length() : 0;
    for (const Buffer& buffer : holder.type->layout) {
        if (buffer.pointer == position)
            return LoadPointer(FieldAt(holder.data, position)) ? LengthOf(buffer, holder.data) : 0;
    }
    return 0;
}

/// What a view reads once its slot is gone, as after a shrink or a refetch with fewer texts, or once what handed it
/// out has ended: no text.
char* missingSlot = nullptr;

} // namespace

char*& UTF8StringRef::Field() const {
    if (HolderEnded())
        return missingSlot = nullptr;
    if (!holder)
        return *place.field;
    using namespace Detail;
    if (place.slot.index >= TextsIn(*holder, place.slot.position))
        return missingSlot = nullptr;
    void* const texts =
        holder->kind == Node::Kind::Array ? AsArray(*holder).pointer : FieldAt(holder->data, place.slot.position);
    return static_cast<char**>(LoadPointer(texts))[place.slot.index];
}

/// @throws std::out_of_range once the slot is gone.
char*& UTF8StringRef::WritableField() {
    char*& field = Field();
    if (&field == &missingSlot)
        throw std::out_of_range(kOutOfRange);
    return holder ? *static_cast<char**>(Detail::WritableField(*holder, &field)) : field;
}

/// The caller may write zero bytes, which would shorten the text as a view built anew measures it.
char* UTF8StringRef::WritableBytes() {
    char* const field = WritableField();
    if (field && !KeepsCountOf(field))
        KeepCount(field, MeasuredCount(field));
    return field;
}

/// A kept count holds only while the field holds its buffer and the record still has that buffer under the view's
/// number: once the buffer is freed, another one, of any length, may come at the same address.
std::uint32_t UTF8StringRef::ByteCount(const char* field) const {
    return KeepsCountOf(field) ? keptCount : MeasuredCount(field);
}

bool UTF8StringRef::KeepsCountOf(const char* buffer) const {
    return buffer && buffer == keptBuffer && Detail::HoldsKeptCount(buffer, keptSerial);
}

/// If it throws, the view keeps what it kept before.
void UTF8StringRef::KeepCount(char* buffer, std::uint32_t byteCount) {
    if (!KeepsCountOf(buffer)) {
        const std::uint64_t serial = Detail::RecordKeptCount(buffer);
        DropKeptCount();
        keptBuffer = buffer;
        keptSerial = serial;
    }
    keptCount = byteCount;
}

void UTF8StringRef::DropKeptCount() noexcept {
    if (keptBuffer)
        Detail::EraseKeptCount(std::exchange(keptBuffer, nullptr), keptSerial);
}

/// The bytes may lie in the text that the field lends, which stays where it is until its structure goes back.
UTF8StringRef& UTF8StringRef::Store(const char* bytes, std::size_t available, std::size_t size) {
    if (size >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text too long");
    if (size == 0 && !Field())
        return *this; // Nothing is written.
    StoreInField(WritableField(), bytes, available, size);
    return *this;
}

/// Makes the field's buffer `size` + 1 bytes long, or null for 0: the `available` given bytes, which may lie in the
/// field, and then zeros. A buffer of that length is reused; another one is freed once the new one is filled.
void UTF8StringRef::StoreInField(char*& field, const char* bytes, std::size_t available, std::size_t size) {
    const std::size_t byteCount = size != 0 ? size + 1 : 0;
    const bool padded = size != 0 && (available < size || std::memchr(bytes, 0, available) != nullptr);
    char* const text = byteCount == 0                  ? nullptr
                       : byteCount == ByteCount(field) ? field
                                                       : static_cast<char*>(Allocate(byteCount));
    if (padded) {
        try {
            KeepCount(text, static_cast<std::uint32_t>(byteCount));
        } catch (...) {
            if (text != field)
                Free(text);
            throw;
        }
    } else {
        DropKeptCount();
    }
    if (available != 0)
        std::memmove(text, bytes, available);
    if (text)
        std::memset(text + available, 0, byteCount - available);
    if (text != field)
        Free(std::exchange(field, text));
}

} // namespace Ykr
