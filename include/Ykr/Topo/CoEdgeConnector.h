#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/CoEdge.h>

namespace Ykr::Topo {

/// A co-edge, and its edge unless the visitor has walked that edge before: an edge that two faces share is
/// walked once in the life of the visitor.
class YKR_API CoEdgeConnector final : public Connector<CoEdge> {
public:
    explicit CoEdgeConnector(const CoEdge& coEdge) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
