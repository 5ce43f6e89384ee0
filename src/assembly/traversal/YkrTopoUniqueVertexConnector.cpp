#include <Ykr/Topo/UniqueVertexConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

UniqueVertexConnector::UniqueVertexConnector(const UniqueVertex& vertex) noexcept : Connector(vertex) {}

YkrStatus UniqueVertexConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    return visitor->Enter(*this, options);
}

} // namespace Ykr::Topo
