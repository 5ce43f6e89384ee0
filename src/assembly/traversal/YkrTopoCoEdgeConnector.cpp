#include <Ykr/Topo/CoEdgeConnector.h>
#include <Ykr/Topo/EdgeConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {

CoEdgeConnector::CoEdgeConnector(const CoEdge& coEdge) noexcept : Connector(coEdge) {}

YkrStatus CoEdgeConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        const Edge& edge = GetEntity().GetEdge();
        if (!visitor->FindInMap(edge.GetId())) {
            visitor->SetInMap(edge.GetId(), &edge);
            EdgeConnector edgeConnector(edge);
            if (const YkrStatus status = edgeConnector.Traverse(visitor, options))
                return status;
        }
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
