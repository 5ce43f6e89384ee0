#include <Ykr/Crv/Base.h>

#include "geometry/Bindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Base)

} // namespace Ykr::Crv
