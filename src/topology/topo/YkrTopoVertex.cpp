#include <Ykr/Topo/Vertex.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(Vertex)

} // namespace Ykr::Topo
