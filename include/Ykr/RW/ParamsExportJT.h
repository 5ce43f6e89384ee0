/*
 * Carries two enumerated choices and two flags for a JT export. The enumerations come from the SDK
 * header included here, and the setters return no status to test.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options of an export to JT.
class YKR_API ParamsExportJT final {
    YKR_VALUE(ParamsExportJT)

public:
    YkrEWriteGeomTessMode GetWriteGeomTessMode() const;
    void SetWriteGeomTessMode(YkrEWriteGeomTessMode value);

    signed char GetWriteHiddenObjects() const;
    void SetWriteHiddenObjects(signed char enabled);

    signed char GetWritePMI() const;
    void SetWritePMI(signed char enabled);

    YkrEJTVersion GetJTVersion() const;
    void SetJTVersion(YkrEJTVersion value);
};

} // namespace Ykr::RW
