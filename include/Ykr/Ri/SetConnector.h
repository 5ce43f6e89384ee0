#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Ri/Set.h>

namespace Ykr::Ri {

/// A set of items, each walked in turn. A set that the walk reaches again inside itself gets no Enter(), and
/// gives 0.
class YKR_API SetConnector final : public Connector<Set> {
public:
    explicit SetConnector(const Set& set) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Ri
