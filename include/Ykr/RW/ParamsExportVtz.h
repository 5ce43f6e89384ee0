#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to VTZ.
class YKR_API ParamsExportVtz final {
    YKR_VALUE(ParamsExportVtz)

public:
    signed char GetIncludeMeasurementInformation() const;
    void SetIncludeMeasurementInformation(signed char enabled);
};

} // namespace Ykr::RW
