#include <Ykr/Mkp/AnnotationReference.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(AnnotationReference)

const Misc::Markup::LinkedItemArray& AnnotationReference::GetLinkedItems() const {
    return CachedArray<Misc::Markup::LinkedItemArray>(d, d->LinkedItems);
}
Misc::Markup::LinkedItemArray& AnnotationReference::GetLinkedItems() {
    return CachedArray<Misc::Markup::LinkedItemArray>(d, d->LinkedItems);
}
void AnnotationReference::SetLinkedItems(const Misc::Markup::LinkedItemArray& linkedItems) {
    StoreArray(d, d->LinkedItems, linkedItems);
}

} // namespace Ykr::Mkp
