#include <Ykr/RW/ParamsPrcWriteHelper.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_ENTITY(ParamsPrcWriteHelper)

} // namespace Ykr::RW
