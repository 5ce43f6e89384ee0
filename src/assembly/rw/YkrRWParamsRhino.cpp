#include <Ykr/RW/ParamsRhino.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsRhino)

signed char ParamsRhino::GetForceRenderedModeColors() const { return d->ForceRenderedModeColors; }
void ParamsRhino::SetForceRenderedModeColors(signed char enabled) { d->ForceRenderedModeColors = ToFlag(enabled); }

} // namespace Ykr::RW
