#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Ri/BrepModel.h>

namespace Ykr::Ri {

/// A B-rep model: its 3D tessellation if TraverseTessellation is set, then its topology if
/// TraverseBrepTopology is. A model without a tessellation still has the tessellation connector walked, on a wrapper
/// without a handle.
class YKR_API BrepModelConnector final : public Connector<BrepModel> {
public:
    explicit BrepModelConnector(const BrepModel& model) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Ri
