#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to XML.
class YKR_API ParamsExportXML final {
    YKR_VALUE(ParamsExportXML)

public:
    signed char GetExportMetadata() const;
    void SetExportMetadata(signed char enabled);

    signed char GetExportTransformations() const;
    void SetExportTransformations(signed char enabled);

    signed char GetExportColorMaterial() const;
    void SetExportColorMaterial(signed char enabled);

    signed char GetExportProductInformationByFormat() const;
    void SetExportProductInformationByFormat(signed char enabled);
};

} // namespace Ykr::RW
