#include <Ykr/MD/Tolerance.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(Tolerance)

} // namespace Ykr::MD
