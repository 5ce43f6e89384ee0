#pragma once

#include <Ykr/UTF8String.h>

#include <cstdint>

namespace Ykr {

namespace Detail {
struct Node;
}

/// A writable view of one text field of an SDK structure or array; it must not outlive that field.
///
/// Assigning replaces the field's text, with memory from Allocate(); a null or empty text leaves the field null.
/// Every read and write looks at the field as it stands, so a change made to it in another way is seen at once; the
/// size is that of the text up to its terminator.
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
    const char* c_str() const { return Field(); }
    unsigned int size() const;

    /// Pads with zero bytes; a size of 0 leaves the field null.
    void resize(unsigned int size);
    void clear();

    /// Reaches the terminator too. @throws std::out_of_range
    char at(unsigned int index) const;
    char& at(unsigned int index);

    /// @name Unchecked access, to a text that is neither null nor empty
    /// @{
    char operator[](unsigned int index) const { return Field()[index]; }
    char& operator[](unsigned int index) { return WritableField()[index]; }
    char front() const { return (*this)[0]; }
    char& front() { return (*this)[0]; }
    char back() const { return (*this)[size() - 1]; }
    char& back() { return (*this)[size() - 1]; }
    /// @}

private:
    friend UTF8StringRef TextSlotView(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept;

    UTF8StringRef(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept;

    char*& Field() const;
    /// The field, once the structure that holds it is the library's to change.
    char*& WritableField();
    UTF8StringRef& Store(const char* bytes, std::size_t available, std::size_t size);
    UTF8StringRef& StoreInField(const char* bytes, std::size_t available, std::size_t size);

    /// Where the field is. A slot is found anew each time, since the library may move the texts of its structures.
    union Place {
        char** field; ///< For a view that a caller built on a field of its own.
        struct {
            std::uint32_t position; ///< The pointer field in the holder's structure that leads to the texts.
            std::uint32_t index;
        } slot; ///< For a view that the library handed out.
    } place;
    Detail::Node* holder; ///< Null for a view that a caller built.
};

/// A view of text `index` of the texts that a pointer field of the holder's structure leads to; for an array, of its
/// element `index`.
UTF8StringRef TextSlotView(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept;

} // namespace Ykr
