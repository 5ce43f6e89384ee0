#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading CATIA V5 files.
class YKR_API ParamsCatiaV5 final {
    YKR_VALUE(ParamsCatiaV5)

public:
    signed char GetCacheActivation() const;
    void SetCacheActivation(signed char enabled);

    UTF8String GetCachePath() const;
    void SetCachePath(const UTF8String& text);

    signed char GetUseMaterialRendering() const;
    void SetUseMaterialRendering(signed char enabled);
};

} // namespace Ykr::RW
