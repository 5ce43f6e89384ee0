#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading Rhino files.
class YKR_API ParamsRhino final {
    YKR_VALUE(ParamsRhino)

public:
    signed char GetForceRenderedModeColors() const;
    void SetForceRenderedModeColors(signed char enabled);
};

} // namespace Ykr::RW
