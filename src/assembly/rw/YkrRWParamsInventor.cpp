#include <Ykr/RW/ParamsInventor.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsInventor)

signed char ParamsInventor::GetUseTessForFile() const { return d->UseTessForFile; }
void ParamsInventor::SetUseTessForFile(signed char enabled) { d->UseTessForFile = ToFlag(enabled); }

} // namespace Ykr::RW
