#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to ACIS.
class YKR_API ParamsExportAcis final {
    YKR_VALUE(ParamsExportAcis)

public:
    signed char GetSaveAsMillimeter() const;
    void SetSaveAsMillimeter(signed char enabled);

    signed char GetSaveAsBinary() const;
    void SetSaveAsBinary(signed char enabled);

    signed char GetForceSurfaceDuplication() const;
    void SetForceSurfaceDuplication(signed char enabled);
};

} // namespace Ykr::RW
