#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Asm {

/// The name and index of a layer, as ProductOccurrence::GetLayerList() gives them.
class YKR_API Layer final {
    YKR_VALUE(Layer)

public:
    UTF8String GetLayerName() const;
    void SetLayerName(const UTF8String& name);

    unsigned short GetLayer() const;
    void SetLayer(unsigned short index);
};

} // namespace Ykr::Asm
