#include <Ykr/RW/ParamsExportVtz.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportVtz)

signed char ParamsExportVtz::GetIncludeMeasurementInformation() const { return d->IncludeMeasurementInformation; }
void ParamsExportVtz::SetIncludeMeasurementInformation(signed char enabled) {
    d->IncludeMeasurementInformation = ToFlag(enabled);
}

} // namespace Ykr::RW
