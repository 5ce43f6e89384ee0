#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Mkp/Markup.h>

namespace Ykr::Mkp {

/// A markup; nothing is walked below it.
class YKR_API MarkupConnector final : public Connector<Markup> {
public:
    explicit MarkupConnector(const Markup& markup) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Mkp
