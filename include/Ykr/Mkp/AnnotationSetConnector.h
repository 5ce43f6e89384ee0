#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Mkp/AnnotationSet.h>

namespace Ykr::Mkp {

/// A set of annotations, each walked in turn. A set that the walk reaches again inside itself gets no
/// Enter(), and gives 0.
class YKR_API AnnotationSetConnector final : public Connector<AnnotationSet> {
public:
    explicit AnnotationSetConnector(const AnnotationSet& set) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Mkp
