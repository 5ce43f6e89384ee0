#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options for reading JT files.
class YKR_API ParamsJT final {
    YKR_VALUE(ParamsJT)

public:
    YkrEJTReadTessellationLevelOfDetail GetReadTessellationLevelOfDetail() const;
    void SetReadTessellationLevelOfDetail(YkrEJTReadTessellationLevelOfDetail value);
};

} // namespace Ykr::RW
