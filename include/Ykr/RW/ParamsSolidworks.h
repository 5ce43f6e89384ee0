#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading SolidWorks files.
class YKR_API ParamsSolidworks final {
    YKR_VALUE(ParamsSolidworks)

public:
    signed char GetLoadAllConfigsData() const;
    void SetLoadAllConfigsData(signed char enabled);

    unsigned short GetDisplayVisibleDatum() const;
    void SetDisplayVisibleDatum(unsigned short value);
};

} // namespace Ykr::RW
