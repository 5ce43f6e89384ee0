#include <Ykr/Topo/WireEdge.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(WireEdge)

} // namespace Ykr::Topo
