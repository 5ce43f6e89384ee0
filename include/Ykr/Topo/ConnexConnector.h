#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/Connex.h>

namespace Ykr::Topo {

/// A connex, and each of its shells.
class YKR_API ConnexConnector final : public Connector<Connex> {
public:
    explicit ConnexConnector(const Connex& connex) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
