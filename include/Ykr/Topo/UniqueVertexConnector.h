#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/UniqueVertex.h>

namespace Ykr::Topo {

/// A vertex with one point; only Enter() is called for it.
class YKR_API UniqueVertexConnector final : public Connector<UniqueVertex> {
public:
    explicit UniqueVertexConnector(const UniqueVertex& vertex) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
