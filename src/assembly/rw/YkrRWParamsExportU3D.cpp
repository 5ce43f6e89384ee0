#include <Ykr/RW/ParamsExportU3D.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportU3D)

YkrEU3DVersion ParamsExportU3D::GetU3DVersion() const { return d->U3DVersion; }
void ParamsExportU3D::SetU3DVersion(YkrEU3DVersion value) { d->U3DVersion = value; }

signed char ParamsExportU3D::GetMeshQuality() const { return d->MeshQuality; }
void ParamsExportU3D::SetMeshQuality(signed char enabled) { d->MeshQuality = ToFlag(enabled); }

unsigned char ParamsExportU3D::GetMeshQualityValue() const { return d->MeshQualityValue; }
void ParamsExportU3D::SetMeshQualityValue(unsigned char value) { d->MeshQualityValue = value; }

} // namespace Ykr::RW
