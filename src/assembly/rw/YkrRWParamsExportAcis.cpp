#include <Ykr/RW/ParamsExportAcis.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportAcis)

signed char ParamsExportAcis::GetSaveAsMillimeter() const { return d->SaveAsMillimeter; }
void ParamsExportAcis::SetSaveAsMillimeter(signed char enabled) { d->SaveAsMillimeter = ToFlag(enabled); }

signed char ParamsExportAcis::GetSaveAsBinary() const { return d->SaveAsBinary; }
void ParamsExportAcis::SetSaveAsBinary(signed char enabled) { d->SaveAsBinary = ToFlag(enabled); }

signed char ParamsExportAcis::GetForceSurfaceDuplication() const { return d->ForceSurfaceDuplication; }
void ParamsExportAcis::SetForceSurfaceDuplication(signed char enabled) { d->ForceSurfaceDuplication = ToFlag(enabled); }

} // namespace Ykr::RW
