#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/Edge.h>

namespace Ykr::Topo {

/// An edge, then its start and its end vertex, each through the connector of its type. Vertices are not
/// remembered: a vertex that several edges share is walked at each end that reaches it.
class YKR_API EdgeConnector final : public Connector<Edge> {
public:
    explicit EdgeConnector(const Edge& edge) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
