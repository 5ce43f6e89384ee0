#include <Ykr/Mkp/AnnotationItem.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(AnnotationItem)

const Markup& AnnotationItem::GetMarkup() const { return CachedEntity<Markup>(d, d->Markup); }
Markup& AnnotationItem::GetMarkup() { return CachedEntity<Markup>(d, d->Markup); }
void AnnotationItem::SetMarkup(const Markup& markup) { StoreHandle(d, d->Markup, markup); }

} // namespace Ykr::Mkp
