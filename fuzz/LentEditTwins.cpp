/*
 * Compares what two wrappers hold and aborts the process at the first difference. The comparison
 * is driven by layouts: a record is compared byte by byte, then each buffer that it points to, and
 * elements and rows lead back to the record comparison, so nesting is followed to its end. The
 * DifferenceOf functions return null for equal or a constant phrase that names the difference; the
 * ExpectSame functions turn a phrase into a message on stderr and an abort.
 */
#include "LentEditTwins.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Ykr::Fuzz::LentEdit {

[[noreturn]] void Differ(const char* what) {
    std::fprintf(stderr, "The lent and the owned wrappers differ in %s.\n", what);
    std::abort();
}

void ExpectSame(bool same, const char* what) {
    if (!same)
        Differ(what);
}

// ReadOwned() takes a record and follows the buffers in its layout, so the pointer itself is
// passed as the record, by its address.
void ReadText(const char* text) {
    if (text)
        Fuzz::ReadOwned(Detail::LayoutOf<char*>(), &text);
}

namespace {

/// The two texts that DifferenceOfRecords() last found different, for the report.
const char* differingTexts[2] = {};

// DifferIn() recognises this phrase by its address, so it must be passed up unchanged, never
// copied or spelled out again.
constexpr const char* kText = "a text";

// strcmp() must not be given null, so null stands for an empty text here.
bool SameText(const char* one, const char* other) { return std::strcmp(one ? one : "", other ? other : "") == 0; }

const char* DifferenceOfTexts(const char* one, const char* other) {
    if (SameText(one, other))
        return nullptr;
    // Only the pointers are kept, so the report must be printed while both texts are still alive.
    differingTexts[0] = one;
    differingTexts[1] = other;
    return kText;
}

[[noreturn]] void DifferIn(const char* what) {
    if (what == kText)
        std::fprintf(stderr, "The lent wrapper shows \"%s\", its twin \"%s\".\n",
                     differingTexts[0] ? differingTexts[0] : "(null)",
                     differingTexts[1] ? differingTexts[1] : "(null)");
    Differ(what);
}

const char* DifferenceOfElements(const Detail::Layout& element, const void* one, const void* other, std::size_t count) {
    // With a count of 0 the pointers are not compared: null and an empty block agree. With a count
    // of 3 and both null, the loop below ends at once.
    if (count != 0 && (one == nullptr) != (other == nullptr))
        return "whether an array is null";
    for (std::size_t index = 0; index < count && one; ++index) {
        if (const char* const what = DifferenceOfRecords(element, Detail::FieldAt(one, index * element.size),
                                                         Detail::FieldAt(other, index * element.size)))
            return what;
    }
    return nullptr;
}

/// The rows of a buffer of kind Rows, whose lengths `one` gives.
const char* DifferenceOfRows(const Detail::Buffer& buffer, const void* one, const void* oneRows,
                             const void* otherRows) {
    const auto* const lengths =
        static_cast<const std::uint32_t*>(Detail::LoadPointer(Detail::FieldAt(one, buffer.extent)));
    const std::size_t rows = Detail::LengthOf(buffer, one);
    if (rows != 0 && (oneRows == nullptr) != (otherRows == nullptr))
        return "whether the rows are null";
    // Lengths {2, 0} compare two elements of row 0 and none of row 1, whose pointers may then
    // differ even in being null.
    for (std::size_t row = 0; row < rows && oneRows && lengths; ++row) {
        if (const char* const what = DifferenceOfElements(
                *buffer.element, Detail::LoadPointer(Detail::FieldAt(oneRows, row * sizeof(void*))),
                Detail::LoadPointer(Detail::FieldAt(otherRows, row * sizeof(void*))), lengths[row]))
            return what;
    }
    return nullptr;
}

} // namespace

// The lent side comes first, since the message names the two texts in that order.
void ExpectSameText(const char* real, const char* twin) {
    if (const char* const what = DifferenceOfTexts(real, twin))
        DifferIn(what);
}

void ExpectSameElements(const Detail::Layout& element, const void* real, const void* twin, std::size_t count) {
    if (const char* const what = DifferenceOfElements(element, real, twin, count))
        DifferIn(what);
}

void ExpectSameRecords(const Detail::Layout& layout, const void* real, const void* twin) {
    if (const char* const what = DifferenceOfRecords(layout, real, twin))
        DifferIn(what);
}

const char* DifferenceOfRecords(const Detail::Layout& layout, const void* one, const void* other) {
    using Kind = Detail::Buffer::Kind;
    // One flag per byte of the structure. With 8-byte pointers, a buffer pointer at offset 16 sets
    // flags 16 to 23, as equal contents may lie at different addresses.
    std::vector<bool> skipped(layout.size, false);
    for (const Detail::Buffer& buffer : layout) {
        std::fill_n(skipped.begin() + buffer.pointer, sizeof(void*), true);
        if (buffer.uncopied)
            std::fill_n(skipped.begin() + buffer.count, sizeof(std::uint32_t), true);
    }
    const auto* const oneBytes = static_cast<const unsigned char*>(one);
    const auto* const otherBytes = static_cast<const unsigned char*>(other);
    // This compares bits, not values: 0.0 and -0.0 differ, and padding counts too. It runs before
    // the buffers, so a count that was not skipped is known to be equal when its buffer is
    // reached.
    for (std::size_t offset = 0; offset < layout.size; ++offset) {
        if (!skipped[offset] && oneBytes[offset] != otherBytes[offset])
            return "the fields of a structure";
    }
    for (const Detail::Buffer& buffer : layout) {
        if (buffer.uncopied)
            continue;
        const void* const oneOwned = Detail::LoadPointer(Detail::FieldAt(one, buffer.pointer));
        const void* const otherOwned = Detail::LoadPointer(Detail::FieldAt(other, buffer.pointer));
        const auto datumSize = [&] {
            return buffer.datumSize(Detail::LoadCount(Detail::FieldAt(one, buffer.count), false));
        };
        const char* what = nullptr;
        // The kind is tested first, so that datumSize() is called for a Datum only. A datum that
        // is a text has no byte size to compare and goes by its terminator.
        if (buffer.kind == Kind::Text || (buffer.kind == Kind::Datum && datumSize() == YkrTextDatum)) {
            what = DifferenceOfTexts(static_cast<const char*>(oneOwned), static_cast<const char*>(otherOwned));
        } else if (buffer.kind == Kind::Datum) {
            if ((oneOwned == nullptr) != (otherOwned == nullptr))
                what = "whether a datum is null";
            else if (oneOwned && std::memcmp(oneOwned, otherOwned, datumSize()) != 0)
                what = "a datum";
        } else if (buffer.kind == Kind::Record) {
            if ((oneOwned == nullptr) != (otherOwned == nullptr))
                what = "whether a record is null";
            else if (oneOwned)
                what = DifferenceOfRecords(*buffer.element, oneOwned, otherOwned);
        } else if (buffer.kind != Kind::Rows) {
            // Arrays and grids come here, with the length taken from `one` alone.
            what = DifferenceOfElements(*buffer.element, oneOwned, otherOwned, Detail::LengthOf(buffer, one));
        } else {
            what = DifferenceOfRows(buffer, one, oneOwned, otherOwned);
        }
        if (what)
            return what;
    }
    return nullptr;
}

} // namespace Ykr::Fuzz::LentEdit
