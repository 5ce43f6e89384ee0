#pragma once

#include <Ykr/Sdk/Core.h>

#include <iosfwd>

namespace Ykr {

class UTF8StringRef;

/// An owned UTF-8 text that can also be null, as the text fields of the SDK can. Null is not the empty text.
/// The bytes are neither checked nor converted, and may include zeros.
class YKR_API UTF8String final {
public:
    /// The empty text.
    UTF8String();
    /// The null string.
    UTF8String(std::nullptr_t null) noexcept;
    /// A null pointer gives the null string.
    UTF8String(const char* text);
    /// Exactly `size` bytes, zeros included.
    UTF8String(const char* bytes, unsigned int size);
    UTF8String(unsigned int size, char fill);

    /// The bytes from `position` to the end; the null string counts as empty.
    /// @throws std::out_of_range if `position` lies beyond the end.
    UTF8String(const UTF8String& other, unsigned int position);
    /// At most `size` bytes from `position` on, as above.
    UTF8String(const UTF8String& other, unsigned int position, unsigned int size);

    UTF8String(const UTF8String& other);
    /// Leaves the other string null.
    UTF8String(UTF8String&& other) noexcept;
    UTF8String& operator=(const UTF8String& other);
    UTF8String& operator=(UTF8String&& other) noexcept;
    UTF8String& operator=(const char* text);
    UTF8String& operator=(const UTF8StringRef& text);
    ~UTF8String();

    static const UTF8String& Null();

    /// The zero-terminated bytes; a null pointer for the null string.
    const char* c_str() const;
    operator const char*() const { return c_str(); }

    unsigned int size() const;
    bool is_null() const { return d == nullptr; }

    /// Pads with zero bytes; the null string becomes `size` question marks.
    void resize(unsigned int size);
    /// Leaves the empty text, also where the string was null.
    void clear();

    /// @throws std::out_of_range
    const char& at(unsigned int index) const;
    char& at(unsigned int index);

    /// @name Unchecked access, to a string that is neither null nor empty
    /// @{
    const char& operator[](unsigned int index) const;
    char& operator[](unsigned int index);
    const char& front() const;
    char& front();
    const char& back() const;
    char& back();
    /// @}

private:
    struct Private;
    Private* d;
};

/// Compares the bytes. The null string equals only itself.
YKR_API bool operator==(const UTF8String& left, const UTF8String& right);
inline bool operator!=(const UTF8String& left, const UTF8String& right) { return !(left == right); }

// Without these, comparing with a literal could as well mean comparing two pointers.
inline bool operator==(const UTF8String& left, const char* right) { return left == UTF8String(right); }
inline bool operator==(const char* left, const UTF8String& right) { return UTF8String(left) == right; }
inline bool operator!=(const UTF8String& left, const char* right) { return !(left == right); }
inline bool operator!=(const char* left, const UTF8String& right) { return !(left == right); }

} // namespace Ykr

/// Writes the text up to its first zero byte. The null string writes nothing and sets the stream's badbit.
YKR_API std::ostream& operator<<(std::ostream& stream, const Ykr::UTF8String& text);

namespace Ykr {
using ::operator<<; // So that argument-dependent lookup finds it.
} // namespace Ykr
