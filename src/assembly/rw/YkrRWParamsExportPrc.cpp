#include <Ykr/RW/ParamsExportPrc.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportPrc)

signed char ParamsExportPrc::GetCompressBrep() const { return d->CompressBrep; }
void ParamsExportPrc::SetCompressBrep(signed char enabled) { d->CompressBrep = ToFlag(enabled); }

signed char ParamsExportPrc::GetCompressTessellation() const { return d->CompressTessellation; }
void ParamsExportPrc::SetCompressTessellation(signed char enabled) { d->CompressTessellation = ToFlag(enabled); }

YkrECompressBrepType ParamsExportPrc::GetCompressBrepType() const { return d->CompressBrepType; }
void ParamsExportPrc::SetCompressBrepType(YkrECompressBrepType value) { d->CompressBrepType = value; }

signed char ParamsExportPrc::GetRemoveBRep() const { return d->RemoveBRep; }
void ParamsExportPrc::SetRemoveBRep(signed char enabled) { d->RemoveBRep = ToFlag(enabled); }

signed char ParamsExportPrc::GetRemoveAttributes() const { return d->RemoveAttributes; }
void ParamsExportPrc::SetRemoveAttributes(signed char enabled) { d->RemoveAttributes = ToFlag(enabled); }

} // namespace Ykr::RW
