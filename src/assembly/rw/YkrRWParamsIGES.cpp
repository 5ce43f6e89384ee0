#include <Ykr/RW/ParamsIGES.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsIGES)

signed char ParamsIGES::GetSewBrepModels() const { return d->SewBrepModels; }
void ParamsIGES::SetSewBrepModels(signed char enabled) { d->SewBrepModels = ToFlag(enabled); }

} // namespace Ykr::RW
