#pragma once

#include <Ykr/UTF8String.h>

namespace Ykr {

/// A writable view of one text field of an SDK structure or array; it must not outlive that field.
///
/// Assigning replaces the field's text, with memory from Allocate(); a null or empty text leaves the field null.
/// The length is measured when the view is built, so a change made to the field in another way is not seen by size().
class YKR_API UTF8StringRef final {
public:
    explicit UTF8StringRef(char*& text) noexcept;
    UTF8StringRef(UTF8StringRef&& other) noexcept = default;

    UTF8StringRef& operator=(const char* text);
    UTF8StringRef& operator=(const UTF8String& text);
    UTF8StringRef& operator=(const UTF8StringRef& other) &;
    /// A temporary view, as in `names[0] = others[1]`, receives a copy of the text.
    UTF8StringRef& operator=(const UTF8StringRef& other) &&;
    /// A named view exchanges its field with the other's; no text changes.
    UTF8StringRef& operator=(UTF8StringRef&& other) & noexcept;

    operator UTF8String() const;

    /// Null for a null field.
    const char* c_str() const { return *field; }
    unsigned int size() const { return byteCount == 0 ? 0 : byteCount - 1; }

    /// Pads with zero bytes; a size of 0 leaves the field null.
    void resize(unsigned int size);
    void clear();

    /// Reaches the terminator too. @throws std::out_of_range
    char at(unsigned int index) const;
    char& at(unsigned int index);

    /// @name Unchecked access, to a text that is neither null nor empty
    /// @{
    char operator[](unsigned int index) const { return (*field)[index]; }
    char& operator[](unsigned int index) { return (*field)[index]; }
    char front() const { return (*this)[0]; }
    char& front() { return (*this)[0]; }
    char back() const { return (*this)[size() - 1]; }
    char& back() { return (*this)[size() - 1]; }
    /// @}

private:
    UTF8StringRef& Store(const char* bytes, std::size_t available, std::size_t size);

    char** field;
    unsigned int byteCount; ///< With the terminator; 0 for a null field.
};

} // namespace Ykr
