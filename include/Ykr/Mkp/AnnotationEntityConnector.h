#pragma once

#include <Ykr/Connector.h>
#include <Ykr/Mkp/AnnotationEntity.h>

namespace Ykr::Mkp {

/// An annotation of any type, walked through the connector of its type: an item, a set or a reference. Of
/// any other type, only Enter() and Leave() are called. A set that encloses this connector gets no Enter(), and gives
/// 0.
class YKR_API AnnotationEntityConnector final : public Connector<AnnotationEntity> {
public:
    explicit AnnotationEntityConnector(const AnnotationEntity& annotation) noexcept;

    YkrStatus Traverse(Visitor* visitor, const TraverseOptions& options) override;
};

} // namespace Ykr::Mkp
