#include <Ykr/Surf/Base.h>

#include "geometry/Bindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Base)

} // namespace Ykr::Surf
