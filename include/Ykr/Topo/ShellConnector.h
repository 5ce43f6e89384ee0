#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Topo/Shell.h>

namespace Ykr::Topo {

/// A shell, and each of its faces.
class YKR_API ShellConnector final : public Connector<Shell> {
public:
    explicit ShellConnector(const Shell& shell) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Topo
