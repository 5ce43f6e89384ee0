#include <Ykr/UTF8StringRef.h>

#include <Ykr/Memory.h>

#include "runtime/Index.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace Ykr {

UTF8StringRef::UTF8StringRef(char*& text) noexcept
    : field(&text), byteCount(text ? static_cast<unsigned int>(std::strlen(text) + 1) : 0) {}

UTF8StringRef& UTF8StringRef::operator=(const char* text) {
    const std::size_t size = text ? std::strlen(text) : 0;
    return Store(text, size, size);
}

UTF8StringRef& UTF8StringRef::operator=(const UTF8String& text) {
    return Store(text.c_str(), text.size(), text.size());
}

UTF8StringRef& UTF8StringRef::operator=(const UTF8StringRef& other) & {
    return Store(other.c_str(), other.size(), other.size());
}

UTF8StringRef& UTF8StringRef::operator=(const UTF8StringRef& other) && { return *this = other; }

UTF8StringRef& UTF8StringRef::operator=(UTF8StringRef&& other) & noexcept {
    std::swap(field, other.field);
    std::swap(byteCount, other.byteCount);
    return *this;
}

UTF8StringRef::operator UTF8String() const { return c_str(); }

void UTF8StringRef::resize(unsigned int size) { Store(*field, std::min(size, this->size()), size); }

void UTF8StringRef::clear() { resize(0); }

char UTF8StringRef::at(unsigned int index) const { return (*field)[CheckedIndex(index, byteCount)]; }
char& UTF8StringRef::at(unsigned int index) { return (*field)[CheckedIndex(index, byteCount)]; }

/// Makes the field `size` bytes long: the `available` given ones, which may lie in the field, and then zeros.
UTF8StringRef& UTF8StringRef::Store(const char* bytes, std::size_t available, std::size_t size) {
    if (size >= std::numeric_limits<unsigned int>::max())
        throw std::length_error("text too long");
    char* text = nullptr;
    if (size != 0)
        text = size + 1 == byteCount ? *field : static_cast<char*>(Allocate(size + 1));
    if (text && available != 0)
        std::memmove(text, bytes, available);
    if (text != *field)
        Free(std::exchange(*field, text));
    byteCount = text ? static_cast<unsigned int>(size + 1) : 0;
    return *this;
}

} // namespace Ykr
