#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Mkp/AnnotationEntity.h>

namespace Ykr::Mkp {

/// A group of annotation entities of any kind, further sets included. Commit() creates it, and is refused once there is
/// a handle.
class YKR_API AnnotationSet final : public AbstractEntity {
    YKR_ENTITY(AnnotationSet)

public:
    const AnnotationEntityArray& GetAnnotations() const;
    AnnotationEntityArray& GetAnnotations();
    void SetAnnotations(const AnnotationEntityArray& annotations);
};

} // namespace Ykr::Mkp
