#include <Ykr/Drawing/BlockBasic.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(BlockBasic)

} // namespace Ykr::Drawing
