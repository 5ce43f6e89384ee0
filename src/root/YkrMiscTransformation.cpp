#include <Ykr/Misc/Transformation.h>

#include "root/Bindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(Transformation)

} // namespace Ykr::Misc
