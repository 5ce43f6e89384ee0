#include <Ykr/RW/ParamsPrcReadHelper.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_ENTITY(ParamsPrcReadHelper)

} // namespace Ykr::RW
