#include <Ykr/Mkp/AnnotationSet.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(AnnotationSet)

const AnnotationEntityArray& AnnotationSet::GetAnnotations() const {
    return CachedArray<AnnotationEntityArray>(d, d->Annotations);
}
AnnotationEntityArray& AnnotationSet::GetAnnotations() { return CachedArray<AnnotationEntityArray>(d, d->Annotations); }
void AnnotationSet::SetAnnotations(const AnnotationEntityArray& annotations) {
    StoreArray(d, d->Annotations, annotations);
}

} // namespace Ykr::Mkp
