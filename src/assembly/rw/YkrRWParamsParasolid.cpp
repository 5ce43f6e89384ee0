#include <Ykr/RW/ParamsParasolid.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsParasolid)

signed char ParamsParasolid::GetKeepParsedEntities() const { return d->KeepParsedEntities; }
void ParamsParasolid::SetKeepParsedEntities(signed char enabled) { d->KeepParsedEntities = ToFlag(enabled); }

} // namespace Ykr::RW
