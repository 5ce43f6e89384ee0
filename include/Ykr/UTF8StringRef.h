#pragma once

#include <Ykr/UTF8String.h>

#include <cstdint>

namespace Ykr {

namespace Detail {
struct Node;
struct TextKeeper;
} // namespace Detail

/// A writable view of one text field of an SDK structure or array.
///
/// A view that a caller builds on a field of its own must not outlive that field. A view that the library hands out
/// (an element of a text array, at any depth, a cell of a PDF::DataTable, the text of a Variant) keeps what handed it
/// out from being freed under it, and never reads or writes freed memory. While the array, wrapper or variant that
/// handed it out lives and the view's slot exists, it reads and writes that slot as it stands now: after a refetch, or
/// a resize that keeps the slot, it shows the slot's new text. Once the slot is gone (a shrink, a clear, a refetch with
/// fewer texts), the view reads no text: c_str() is null, size() is 0, at() and every write throw std::out_of_range,
/// and clear() does nothing; it shows the slot again if the same array gets it back. Once what handed it out is gone
/// (the element wrapper that it came through ended, as when its array changes size, is cleared, is assigned another
/// count or gives its list back early; the structure's wrapper, the table or the variant destroyed), the view reads
/// no text and refuses writes for good, even where a new wrapper comes on the same slot. No write goes into a copy
/// that nothing else shows. A move between two arrays, wrappers or variants that own their contents exchanges the
/// contents, and a view goes with them, as an iterator goes with the elements of a swapped std::vector: it shows its
/// slot in the object that holds them now, and ends with it.
///
/// Assigning replaces the field's text, with memory from Allocate(); a null or empty text leaves the field null. The
/// view counts the bytes of the field's buffer, the terminator included, and 0 for a null field; its size is one less.
/// A buffer that the view made longer than its text (by resize(), or by assigning zero bytes) keeps its count, and so
/// does one whose bytes the view handed out to be written, for as long as the field holds that very buffer. Any other
/// buffer, or one that another path replaced or freed since, the view counts up to its first zero byte, as a view built
/// anew would. The texts of a viewed field are to be released with Free().
class YKR_API UTF8StringRef final {
public:
    explicit UTF8StringRef(char*& text) noexcept;
    /// The other view still shows the field, but keeps no count.
    UTF8StringRef(UTF8StringRef&& other) noexcept;
    /// The field and its text stay as they are.
    ~UTF8StringRef();

    UTF8StringRef& operator=(const char* text);
    UTF8StringRef& operator=(const UTF8String& text);
    /// Copies the other view's bytes as it counts them, its terminator included.
    UTF8StringRef& operator=(const UTF8StringRef& other) &;
    /// A temporary view, as in `names[0] = others[1]`, receives a copy of the text.
    UTF8StringRef& operator=(const UTF8StringRef& other) &&;
    /// A named view exchanges its field with the other's; no text changes.
    UTF8StringRef& operator=(UTF8StringRef&& other) & noexcept;

    operator UTF8String() const;

    /// Null for a null field.
    const char* c_str() const { return Field(); }
    unsigned int size() const;

    /// Makes the buffer `size` + 1 bytes long: the text is cut there or padded with zero bytes. A size of 0 leaves the
    /// field null.
    void resize(unsigned int size);
    void clear();

    /// Reaches the terminator too. @throws std::out_of_range
    char at(unsigned int index) const;
    char& at(unsigned int index);

    /// @name Unchecked access, to a text that is neither null nor empty
    /// @{
    char operator[](unsigned int index) const { return Field()[index]; }
    char& operator[](unsigned int index) { return WritableBytes()[index]; }
    char front() const { return (*this)[0]; }
    char& front() { return (*this)[0]; }
    char back() const { return (*this)[size() - 1]; }
    char& back() { return (*this)[size() - 1]; }
    /// @}

private:
    friend UTF8StringRef TextSlotView(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept;
    friend UTF8StringRef KeptTextView(char*& field, Detail::TextKeeper& keeper) noexcept;

    UTF8StringRef(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept;
    UTF8StringRef(char*& field, Detail::TextKeeper& keeper) noexcept;

    /// Whether what handed the view out has ended: the view then reads no text and refuses writes.
    bool HolderEnded() const;
    void HoldHolder() noexcept;
    void LetGoOfHolder() noexcept;

    char*& Field() const;
    /// The field, once it is the library's to change; every write goes through here.
    char*& WritableField();
    /// The field's bytes, to be written one by one; the view keeps its count from then on.
    char* WritableBytes();
    /// The byte count of the view, on the field as it stands.
    std::uint32_t ByteCount(const char* field) const;
    bool KeepsCountOf(const char* buffer) const;
    void KeepCount(char* buffer, std::uint32_t byteCount);
    void DropKeptCount() noexcept;
    UTF8StringRef& Store(const char* bytes, std::size_t available, std::size_t size);
    void StoreInField(char*& field, const char* bytes, std::size_t available, std::size_t size);

    /// Where the field is. A slot is found anew each time, since the library may move the texts of its structures.
    union Place {
        char** field; ///< For a view that a caller built on a field of its own.
        struct {
            std::uint32_t position; ///< The pointer field in the holder's structure that leads to the texts.
            std::uint32_t index;
        } slot; ///< For a view that the library handed out.
    } place;
    /// For a view on a slot that the library handed out: the node that holds the texts, whose memory the view keeps
    /// alive. Null otherwise.
    Detail::Node* holder;
    /// For a view on a field that the library handed out of something other than a node, which the view keeps alive
    /// likewise. Null otherwise, as for a view that a caller built on a field of its own.
    Detail::TextKeeper* keeper = nullptr;

    /// The buffer whose byte count the view keeps, null if none, and the number under which the library recorded it;
    /// the record loses the buffer when it is freed.
    const char* keptBuffer = nullptr;
    std::uint64_t keptSerial = 0;
    std::uint32_t keptCount = 0;
};

/// A view of text `index` of the texts that a pointer field of the holder's structure leads to; for an array, of its
/// element `index`.
UTF8StringRef TextSlotView(Detail::Node& holder, std::uint32_t position, std::uint32_t index) noexcept;
/// A view of a text field of a holder that is not a node, which keeps `keeper` for it.
UTF8StringRef KeptTextView(char*& field, Detail::TextKeeper& keeper) noexcept;

} // namespace Ykr
