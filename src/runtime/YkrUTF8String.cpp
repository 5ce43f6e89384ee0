#include <Ykr/UTF8String.h>

#include <Ykr/UTF8StringRef.h>

#include "runtime/Accessors.h"
#include "runtime/String.h"

#include <ostream>
#include <string_view>

namespace Ykr {
namespace {

std::string_view BytesOf(const UTF8String& text) { return {text.c_str(), text.size()}; }

} // namespace

struct UTF8String::Private : Detail::Allocated {
    explicit Private(std::string_view bytes) : text(bytes) {}
    Private(std::size_t size, char fill) : text(size, fill) {}

    Detail::String text;
};

UTF8String::UTF8String() : UTF8String("") {}

UTF8String::UTF8String(std::nullptr_t /*null*/) noexcept : d(nullptr) {}

UTF8String::UTF8String(const char* text) : d(text ? new Private(text) : nullptr) {}

UTF8String::UTF8String(const char* bytes, unsigned int size)
    : d(bytes ? new Private(std::string_view(bytes, size)) : nullptr) {}

UTF8String::UTF8String(unsigned int size, char fill) : d(new Private(size, fill)) {}

UTF8String::UTF8String(const UTF8String& other, unsigned int position) : UTF8String(other, position, ~0U) {}

UTF8String::UTF8String(const UTF8String& other, unsigned int position, unsigned int size) : d(nullptr) {
    const std::string_view part = BytesOf(other).substr(position, size);
    d = new Private(part);
}

UTF8String::UTF8String(const UTF8String& other) : UTF8String(other.c_str(), other.size()) {}

UTF8String::UTF8String(UTF8String&& other) noexcept : d(std::exchange(other.d, nullptr)) {}

UTF8String& UTF8String::operator=(const UTF8String& other) { return *this = UTF8String(other); }

UTF8String& UTF8String::operator=(UTF8String&& other) noexcept {
    std::swap(d, other.d);
    return *this;
}

UTF8String& UTF8String::operator=(const char* text) { return *this = UTF8String(text); }

UTF8String& UTF8String::operator=(const UTF8StringRef& text) { return *this = text.c_str(); }

UTF8String::~UTF8String() { delete d; }

const UTF8String& UTF8String::Null() {
    static const UTF8String null(nullptr);
    return null;
}

const char* UTF8String::c_str() const { return d ? d->text.c_str() : nullptr; }

unsigned int UTF8String::size() const { return d ? static_cast<unsigned int>(d->text.size()) : 0; }

void UTF8String::resize(unsigned int size) {
    if (d)
        d->text.resize(size);
    else
        d = new Private(size, '?');
}

void UTF8String::clear() { resize(0); }

const char& UTF8String::at(unsigned int index) const { return d ? d->text.at(index) : BytesOf(*this).at(index); }
char& UTF8String::at(unsigned int index) { return const_cast<char&>(std::as_const(*this).at(index)); }

const char& UTF8String::operator[](unsigned int index) const { return d->text[index]; }
char& UTF8String::operator[](unsigned int index) { return d->text[index]; }
const char& UTF8String::front() const { return d->text.front(); }
char& UTF8String::front() { return d->text.front(); }
const char& UTF8String::back() const { return d->text.back(); }
char& UTF8String::back() { return d->text.back(); }

bool operator==(const UTF8String& left, const UTF8String& right) {
    return left.is_null() == right.is_null() && BytesOf(left) == BytesOf(right);
}

void StoreText(char*& field, const UTF8String& text) {
    Free(std::exchange(field, text.is_null() ? nullptr : Detail::DuplicateText(text.c_str(), text.size())));
}

} // namespace Ykr

std::ostream& operator<<(std::ostream& stream, const Ykr::UTF8String& text) {
    if (text.is_null())
        stream.setstate(std::ios_base::badbit);
    else
        stream << text.c_str();
    return stream;
}
