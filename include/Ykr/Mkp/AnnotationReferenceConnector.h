#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Mkp/AnnotationReference.h>

namespace Ykr::Mkp {

/// An annotation reference; nothing is walked below it.
class YKR_API AnnotationReferenceConnector final : public Connector<AnnotationReference> {
public:
    explicit AnnotationReferenceConnector(const AnnotationReference& reference) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Mkp
