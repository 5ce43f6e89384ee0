#include <Ykr/Ri/PolyWire.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(PolyWire)

} // namespace Ykr::Ri
