#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// Which entries of a multi-entry file to load. LoadDefault starts set, but clear in the block of a ParamsLoad.
class YKR_API ParamsMultiEntries final {
    YKR_VALUE(ParamsMultiEntries)

public:
    signed char GetLoadDefault() const;
    void SetLoadDefault(signed char enabled);

    const UTF8StringArray& GetEntries() const;
    UTF8StringArray& GetEntries();
};

} // namespace Ykr::RW
