#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Asm {

/// The layers that a filter includes or excludes.
class YKR_API LayerFilterItem final {
    YKR_VALUE(LayerFilterItem)

public:
    YkrBool GetIsInclusive() const;
    void SetIsInclusive(signed char inclusive);

    const UnsignedLongArray& GetLayerIndexes() const;
    UnsignedLongArray& GetLayerIndexes();

    /// Whether no layer is listed.
    bool IsEmpty() const;
};

} // namespace Ykr::Asm
