#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/Loop.h>

namespace Ykr::Topo {

/// A loop, and each of its co-edges.
class YKR_API LoopConnector final : public Connector<Loop> {
public:
    explicit LoopConnector(const Loop& loop) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
