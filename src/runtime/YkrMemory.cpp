#include <Ykr/Memory.h>

#include "runtime/KeptCounts.h"
#include "runtime/Record.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace Ykr {
namespace {

/// Out of line, so that a Free() while no view keeps a count is a plain call of the heap, which needs nothing kept
/// across it in the code that Free() is inlined into.
[[gnu::cold, gnu::noinline]] void StrikeKeptCountsAndFree(void* pointer) noexcept {
    Detail::StrikeKeptCountsOf(pointer);
    std::free(pointer);
}

} // namespace

void* Allocate(std::size_t size) {
    void* const pointer = std::calloc(size != 0 ? size : 1, 1);
    if (!pointer)
        throw std::bad_alloc();
    Detail::ForgetKeptCountsOf(pointer); // It was freed where the record could not see it.
    return pointer;
}

void* Allocate(std::size_t size, const void* /*hint*/) { return Allocate(size); }

void Free(void* pointer) noexcept {
    if (Detail::keptCountEntries != 0)
        return StrikeKeptCountsAndFree(pointer);
    std::free(pointer);
}

void Free(void* pointer, std::size_t /*size*/) noexcept { Free(pointer); }

void CopyCString(char*& field, const char* text) {
    const std::size_t size = text ? std::strlen(text) : 0;
    if (size != 0 && field && std::strlen(field) == size)
        std::memmove(field, text, size);
    else
        Free(std::exchange(field, size != 0 ? Detail::DuplicateText(text, size) : nullptr));
}

void CopyCStringArray(char**& field, unsigned int& count, const char* const* texts, unsigned int textCount) {
    auto copy = Detail::ElementBlock::Copy(Detail::LayoutOf<char*>(), texts, textCount, Detail::Fidelity::DataCopy);
    copy.Install(&field, std::exchange(count, static_cast<unsigned int>(copy.Length())), false);
}

} // namespace Ykr
