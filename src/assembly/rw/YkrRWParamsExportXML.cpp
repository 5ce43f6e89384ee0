#include <Ykr/RW/ParamsExportXML.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportXML)

signed char ParamsExportXML::GetExportMetadata() const { return d->ExportMetadata; }
void ParamsExportXML::SetExportMetadata(signed char enabled) { d->ExportMetadata = ToFlag(enabled); }

signed char ParamsExportXML::GetExportTransformations() const { return d->ExportTransformations; }
void ParamsExportXML::SetExportTransformations(signed char enabled) { d->ExportTransformations = ToFlag(enabled); }

signed char ParamsExportXML::GetExportColorMaterial() const { return d->ExportColorMaterial; }
void ParamsExportXML::SetExportColorMaterial(signed char enabled) { d->ExportColorMaterial = ToFlag(enabled); }

signed char ParamsExportXML::GetExportProductInformationByFormat() const { return d->ExportProductInformationByFormat; }
void ParamsExportXML::SetExportProductInformationByFormat(signed char enabled) {
    d->ExportProductInformationByFormat = ToFlag(enabled);
}

} // namespace Ykr::RW
