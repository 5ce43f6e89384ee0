#include <Ykr/RW/ParamsExportJT.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportJT)

YkrEWriteGeomTessMode ParamsExportJT::GetWriteGeomTessMode() const { return d->WriteGeomTessMode; }
void ParamsExportJT::SetWriteGeomTessMode(YkrEWriteGeomTessMode value) { d->WriteGeomTessMode = value; }

signed char ParamsExportJT::GetWriteHiddenObjects() const { return d->WriteHiddenObjects; }
void ParamsExportJT::SetWriteHiddenObjects(signed char enabled) { d->WriteHiddenObjects = ToFlag(enabled); }

signed char ParamsExportJT::GetWritePMI() const { return d->WritePMI; }
void ParamsExportJT::SetWritePMI(signed char enabled) { d->WritePMI = ToFlag(enabled); }

YkrEJTVersion ParamsExportJT::GetJTVersion() const { return d->JTVersion; }
void ParamsExportJT::SetJTVersion(YkrEJTVersion value) { d->JTVersion = value; }

} // namespace Ykr::RW
