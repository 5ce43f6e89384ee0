#include <Ykr/UTF8StringRef.h>

#include <Ykr/Memory.h>

#include "runtime/ArrayNode.h"
#include "runtime/Index.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace Ykr {
namespace {

std::size_t LengthOf(const char* text) { return text ? std::strlen(text) : 0; }

} // namespace

UTF8StringRef::UTF8StringRef(char*& text) noexcept : place{&text}, holder(nullptr) {}

UTF8StringRef::UTF8StringRef(Detail::Node& slotHolder, std::uint32_t position, std::uint32_t index) noexcept
    : holder(&slotHolder) {
    place.slot = {position, index};
}

UTF8StringRef TextSlotView(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept {
    return {holder, position, index};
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
    return *this;
}

UTF8StringRef::operator UTF8String() const { return c_str(); }

unsigned int UTF8StringRef::size() const { return static_cast<unsigned int>(LengthOf(Field())); }

void UTF8StringRef::resize(unsigned int size) { Store(Field(), std::min(size, this->size()), size); }

void UTF8StringRef::clear() { resize(0); }

char UTF8StringRef::at(unsigned int index) const { return Field()[CheckedIndex(index, Field() ? size() + 1 : 0)]; }
char& UTF8StringRef::at(unsigned int index) {
    const unsigned int byteCount = Field() ? size() + 1 : 0;
    return WritableField()[CheckedIndex(index, byteCount)];
}

char*& UTF8StringRef::Field() const {
    if (!holder)
        return *place.field;
    using namespace Detail;
    void* const texts =
        holder->kind == Node::Kind::Array ? AsArray(*holder).pointer : FieldAt(holder->data, place.slot.position);
    return static_cast<char**>(LoadPointer(texts))[place.slot.index];
}

char*& UTF8StringRef::WritableField() {
    char*& field = Field();
    return holder ? *static_cast<char**>(Detail::WritableField(*holder, &field)) : field;
}

/// The bytes may lie in the text that the field lends, which stays where it is until its structure goes back.
UTF8StringRef& UTF8StringRef::Store(const char* bytes, std::size_t available, std::size_t size) {
    if (size >= std::numeric_limits<unsigned int>::max())
        throw std::length_error("text too long");
    WritableField();
    return StoreInField(bytes, available, size);
}

/// Makes the field `size` bytes long: the `available` given ones, which may lie in the field, and then zeros. A buffer
/// of the right length is reused.
UTF8StringRef& UTF8StringRef::StoreInField(const char* bytes, std::size_t available, std::size_t size) {
    char*& field = Field();
    char* text = nullptr;
    if (size != 0)
        text = field && size == std::strlen(field) ? field : static_cast<char*>(Allocate(size + 1));
    if (text && available != 0)
        std::memmove(text, bytes, available);
    if (text)
        std::memset(text + available, 0, size + 1 - available);
    if (text != field)
        Free(std::exchange(field, text));
    return *this;
}

} // namespace Ykr
