#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/BrepData.h>

namespace Ykr::Topo {

/// The topology of a B-rep model, and each of its connexes.
class YKR_API BrepDataConnector final : public Connector<BrepData> {
public:
    explicit BrepDataConnector(const BrepData& brep) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
