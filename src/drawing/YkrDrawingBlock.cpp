#include <Ykr/Drawing/Block.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Block)

} // namespace Ykr::Drawing
