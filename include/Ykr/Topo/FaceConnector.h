#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/Face.h>

namespace Ykr::Topo {

/// A face, and each of its loops.
class YKR_API FaceConnector final : public Connector<Face> {
public:
    explicit FaceConnector(const Face& face) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
