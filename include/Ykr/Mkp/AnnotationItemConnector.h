#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Mkp/AnnotationItem.h>

namespace Ykr::Mkp {

/// An annotation item, and its markup if that is valid.
class YKR_API AnnotationItemConnector final : public Connector<AnnotationItem> {
public:
    explicit AnnotationItemConnector(const AnnotationItem& item) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Mkp
