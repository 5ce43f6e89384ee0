#include <Ykr/Drawing/Entity.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Entity)

} // namespace Ykr::Drawing
