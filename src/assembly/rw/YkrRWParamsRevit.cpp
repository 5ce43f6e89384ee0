#include <Ykr/RW/ParamsRevit.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsRevit)

EYkrRevitPhysicalProperties ParamsRevit::GetPhysicalProperties() const { return d->PhysicalProperties; }
void ParamsRevit::SetPhysicalProperties(EYkrRevitPhysicalProperties value) { d->PhysicalProperties = value; }

} // namespace Ykr::RW
