#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Ri/PolyBrepModel.h>

namespace Ykr::Ri {

/// A polyhedral B-rep model, and its 3D tessellation whatever the options say.
class YKR_API PolyBrepModelConnector final : public Connector<PolyBrepModel> {
public:
    explicit PolyBrepModelConnector(const PolyBrepModel& model) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Ri
