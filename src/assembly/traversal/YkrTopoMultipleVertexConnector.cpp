#include <Ykr/Topo/MultipleVertexConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

MultipleVertexConnector::MultipleVertexConnector(const MultipleVertex& vertex) noexcept : Connector(vertex) {}

YkrStatus MultipleVertexConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    return visitor->Enter(*this, options);
}

} // namespace Ykr::Topo
