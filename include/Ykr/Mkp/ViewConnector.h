#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Mkp/View.h>

namespace Ykr::Mkp {

/// A markup view, and each of the annotations that it shows.
class YKR_API ViewConnector final : public Connector<View> {
public:
    explicit ViewConnector(const View& view) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Mkp
