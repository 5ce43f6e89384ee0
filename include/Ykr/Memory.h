#pragma once

#include <Ykr/Detail/Layout.h>

namespace Ykr {

/// @name The allocator
/// Every buffer in an SDK structure comes from here; Initialize() makes these the SDK's memory callbacks too.
/// @{

/// Returns `size` zero bytes from the system's heap. @throws std::bad_alloc
YKR_API void* Allocate(std::size_t size);
/// The hint is ignored.
YKR_API void* Allocate(std::size_t size, const void* hint);

YKR_API void Free(void* pointer) noexcept;
/// The size is ignored.
YKR_API void Free(void* pointer, std::size_t size) noexcept;
/// @}

/// @name Working on SDK structures directly
/// Wrapper classes need none of these. If memory runs out, the destination keeps its old value.
/// @{

/// Makes `field` an owned copy of `text`; a null or empty text leaves it null.
YKR_API void CopyCString(char*& field, const char* text);

/// Makes `field` an owned array of `textCount` texts, each copied as by CopyCString().
YKR_API void CopyCStringArray(char**& field, unsigned int& count, const char* const* texts, unsigned int textCount);

namespace Detail {
YKR_API void* ResizeBytes(void* array, std::size_t count, std::size_t newCount, std::size_t elementSize);
} // namespace Detail

/// Resizes a raw array byte by byte: added elements are all zero, and what dropped elements point to is not freed.
/// A negative count is taken as 0.
template <class Element, class Count>
void ResizeCArray(Element*& array, Count& count, std::common_type_t<Count> newCount) {
    const auto length = [](Count value) { return value > 0 ? static_cast<std::size_t>(value) : 0; };
    if (newCount != count) {
        array = static_cast<Element*>(Detail::ResizeBytes(array, length(count), length(newCount), sizeof(Element)));
        count = static_cast<Count>(length(newCount));
    }
}

/// Copies a structure deeply and frees what the destination held. Handles are shared, and empty texts become null.
/// A structure that owns buffers, or that its description copies by fields, keeps its own size field.
template <class Structure> void DataCopy(Structure& destination, const Structure& source) {
    Detail::CopyRecord(Detail::LayoutOf<Structure>(), &destination, &source);
}

/// Exchanges the fields of two structures that own buffers, or that their descriptions move by fields, but for their
/// size fields; the records embedded in them without buffers are copied from the source, which keeps its own. Any
/// other structure is simply copied.
template <class Structure> void DataMove(Structure& destination, Structure& source) noexcept {
    Detail::MoveRecord(Detail::LayoutOf<Structure>(), &destination, &source);
}

/// Frees the buffers of a structure and gives it its defaults again.
template <class Structure> void DataRelease(Structure& structure) noexcept {
    Detail::ReleaseRecord(Detail::LayoutOf<Structure>(), &structure);
}
/// @}

} // namespace Ykr
