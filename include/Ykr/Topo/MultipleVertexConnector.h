#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/MultipleVertex.h>

namespace Ykr::Topo {

/// A vertex with several points; only Enter() is called for it.
class YKR_API MultipleVertexConnector final : public Connector<MultipleVertex> {
public:
    explicit MultipleVertexConnector(const MultipleVertex& vertex) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
