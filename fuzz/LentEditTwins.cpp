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

void ReadText(const char* text) {
    if (text)
        Fuzz::ReadOwned(Detail::LayoutOf<char*>(), &text);
}

void ExpectSameText(const char* real, const char* twin) {
    if (std::strcmp(real ? real : "", twin ? twin : "") == 0)
        return;
    std::fprintf(stderr, "The lent wrapper shows \"%s\", its twin \"%s\".\n", real ? real : "(null)",
                 twin ? twin : "(null)");
    Differ("a text");
}

void ExpectSameElements(const Detail::Layout& element, const void* real, const void* twin, std::size_t count) {
    ExpectSame(count == 0 || (real == nullptr) == (twin == nullptr), "whether an array is null");
    for (std::size_t index = 0; index < count && real; ++index)
        ExpectSameRecords(element, Detail::FieldAt(real, index * element.size),
                          Detail::FieldAt(twin, index * element.size));
}

void ExpectSameRecords(const Detail::Layout& layout, const void* real, const void* twin) {
    using Kind = Detail::Buffer::Kind;
    std::vector<bool> skipped(layout.size, false);
    for (const Detail::Buffer& buffer : layout) {
        std::fill_n(skipped.begin() + buffer.pointer, sizeof(void*), true);
        if (buffer.uncopied)
            std::fill_n(skipped.begin() + buffer.count, sizeof(std::uint32_t), true);
    }
    const auto* const realBytes = static_cast<const unsigned char*>(real);
    const auto* const twinBytes = static_cast<const unsigned char*>(twin);
    for (std::size_t offset = 0; offset < layout.size; ++offset)
        ExpectSame(skipped[offset] || realBytes[offset] == twinBytes[offset], "the fields of a structure");
    for (const Detail::Buffer& buffer : layout) {
        if (buffer.uncopied)
            continue;
        const void* const realOwned = Detail::LoadPointer(Detail::FieldAt(real, buffer.pointer));
        const void* const twinOwned = Detail::LoadPointer(Detail::FieldAt(twin, buffer.pointer));
        const auto datumSize = [&] {
            return buffer.datumSize(Detail::LoadCount(Detail::FieldAt(real, buffer.count), false));
        };
        if (buffer.kind == Kind::Text || (buffer.kind == Kind::Datum && datumSize() == YkrTextDatum)) {
            ExpectSameText(static_cast<const char*>(realOwned), static_cast<const char*>(twinOwned));
        } else if (buffer.kind == Kind::Datum) {
            ExpectSame((realOwned == nullptr) == (twinOwned == nullptr), "whether a datum is null");
            ExpectSame(!realOwned || std::memcmp(realOwned, twinOwned, datumSize()) == 0, "a datum");
        } else if (buffer.kind == Kind::Record) {
            ExpectSame((realOwned == nullptr) == (twinOwned == nullptr), "whether a record is null");
            if (realOwned)
                ExpectSameRecords(*buffer.element, realOwned, twinOwned);
        } else if (buffer.kind != Kind::Rows) {
            ExpectSameElements(*buffer.element, realOwned, twinOwned, Detail::LengthOf(buffer, real));
        } else {
            const auto* const lengths =
                static_cast<const std::uint32_t*>(Detail::LoadPointer(Detail::FieldAt(real, buffer.extent)));
            const std::size_t rows = Detail::LengthOf(buffer, real);
            ExpectSame(rows == 0 || (realOwned == nullptr) == (twinOwned == nullptr), "whether the rows are null");
            for (std::size_t row = 0; row < rows && realOwned && lengths; ++row)
                ExpectSameElements(*buffer.element,
                                   Detail::LoadPointer(Detail::FieldAt(realOwned, row * sizeof(void*))),
                                   Detail::LoadPointer(Detail::FieldAt(twinOwned, row * sizeof(void*))), lengths[row]);
        }
    }
}

} // namespace Ykr::Fuzz::LentEdit
