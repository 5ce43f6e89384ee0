#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading IGES files.
class YKR_API ParamsIGES final {
    YKR_VALUE(ParamsIGES)

public:
    signed char GetSewBrepModels() const;
    void SetSewBrepModels(signed char enabled);
};

} // namespace Ykr::RW
