#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Ri/Curve.h>

namespace Ykr::Ri {

/// A curve item, and its wire tessellation whatever the options say.
class YKR_API CurveConnector final : public Connector<Curve> {
public:
    explicit CurveConnector(const Curve& curve) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Ri
