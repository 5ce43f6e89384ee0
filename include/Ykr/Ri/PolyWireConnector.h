#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Ri/PolyWire.h>

namespace Ykr::Ri {

/// A polywire, and its wire tessellation whatever the options say.
class YKR_API PolyWireConnector final : public Connector<PolyWire> {
public:
    explicit PolyWireConnector(const PolyWire& wire) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Ri
