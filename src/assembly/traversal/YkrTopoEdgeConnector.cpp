#include <Ykr/Topo/EdgeConnector.h>
#include <Ykr/Topo/MultipleVertexConnector.h>
#include <Ykr/Topo/UniqueVertexConnector.h>

#include "assembly/traversal/Walk.h"

namespace Ykr::Topo {
namespace {

/// Walks the typed connector of a vertex, if it has a type that has one. The result is ignored.
void WalkVertex(const Vertex& vertex, Visitor* visitor, const TraverseOptions& options) {
    switch (Entity(vertex.GetId()).GetEntityType()) {
    case YkrEntityTypeTopoMultipleVertex:
        Detail::WalkAs<MultipleVertex, MultipleVertexConnector>(vertex.GetId(), visitor, options);
        break;
    case YkrEntityTypeTopoUniqueVertex:
        Detail::WalkAs<UniqueVertex, UniqueVertexConnector>(vertex.GetId(), visitor, options);
        break;
    default:
        break;
    }
}

} // namespace

EdgeConnector::EdgeConnector(const Edge& edge) noexcept : Connector(edge) {}

YkrStatus EdgeConnector::Traverse(Visitor* visitor, const TraverseOptions& options) {
    if (visitor->Enter(*this, options) == YkrStatusSuccess) {
        WalkVertex(GetEntity().GetStartVertex(), visitor, options);
        WalkVertex(GetEntity().GetEndVertex(), visitor, options);
    }
    return visitor->Leave(*this, options);
}

} // namespace Ykr::Topo
