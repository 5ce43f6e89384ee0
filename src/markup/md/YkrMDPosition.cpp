#include <Ykr/MD/Position.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(Position)

} // namespace Ykr::MD
