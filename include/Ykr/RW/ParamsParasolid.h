#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading Parasolid files.
class YKR_API ParamsParasolid final {
    YKR_VALUE(ParamsParasolid)

public:
    signed char GetKeepParsedEntities() const;
    void SetKeepParsedEntities(signed char enabled);
};

} // namespace Ykr::RW
