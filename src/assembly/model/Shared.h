#pragma once

// What model files, product occurrences and part definitions have in common.

#include "assembly/Bindings.h"

namespace Ykr::Asm {

/// A wrapper without a handle, with what the SDK holds for the source's handle and the status of that fetch.
template <class Wrapper> Wrapper UnboundCopyOf(const Wrapper& source) {
    Wrapper copy;
    if (const YkrHandle handle = source.GetId()) {
        const auto fetch = [&](void* data) { return Detail::Binding<Wrapper>::Get(handle, data); };
        StoreStatus(copy, ReceiveFetchedData(copy, fetch));
    }
    return copy;
}

/// Copies of the texts of a list that stays its owner's. Empty texts become null, and a null list holds none.
inline UTF8StringArray CopyTexts(char* const* texts, std::uint32_t count) {
    UTF8StringArray copies;
    copies.resize(texts ? count : 0);
    for (std::uint32_t index = 0; index < copies.size(); ++index)
        copies[index] = UTF8String(texts[index]);
    return copies;
}

/// Replaces the texts of `target` by such copies.
inline void CopyTexts(UTF8StringArray& target, char* const* texts, std::uint32_t count) {
    UTF8StringArray copies = CopyTexts(texts, count);
    HandOver(copies, target);
}

} // namespace Ykr::Asm
