#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Ri/RepresentationItem.h>

namespace Ykr::Ri {

/// A representation item of any type, walked through the connector of its type: a B-rep model, a curve, a
/// polyhedral B-rep model, a polywire or a set. Nothing is walked below an item of the four other types that the walk
/// knows (234, 235, 236 and 240); an item of any other type makes Traverse() give -33, which the connectors above
/// ignore. An item that is a set enclosing this connector gets no Enter(), and gives 0.
class YKR_API RepresentationItemConnector final : public Connector<RepresentationItem> {
public:
    explicit RepresentationItemConnector(const RepresentationItem& item) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Ri
