#include <Ykr/RW/ParamsSolidworks.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsSolidworks)

signed char ParamsSolidworks::GetLoadAllConfigsData() const { return d->LoadAllConfigsData; }
void ParamsSolidworks::SetLoadAllConfigsData(signed char enabled) { d->LoadAllConfigsData = ToFlag(enabled); }

unsigned short ParamsSolidworks::GetDisplayVisibleDatum() const { return d->DisplayVisibleDatum; }
void ParamsSolidworks::SetDisplayVisibleDatum(unsigned short value) { d->DisplayVisibleDatum = value; }

} // namespace Ykr::RW
