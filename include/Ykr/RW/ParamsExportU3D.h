#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options of an export to U3D.
class YKR_API ParamsExportU3D final {
    YKR_VALUE(ParamsExportU3D)

public:
    YkrEU3DVersion GetU3DVersion() const;
    void SetU3DVersion(YkrEU3DVersion value);

    signed char GetMeshQuality() const;
    void SetMeshQuality(signed char enabled);

    unsigned char GetMeshQualityValue() const;
    void SetMeshQualityValue(unsigned char value);
};

} // namespace Ykr::RW
