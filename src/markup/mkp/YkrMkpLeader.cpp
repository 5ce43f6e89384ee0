#include <Ykr/Mkp/Leader.h>

#include "markup/Bindings.h"

namespace Ykr::Mkp {

YKR_DEFINE_ENTITY(Leader)

const Misc::Markup::LinkedItem& Leader::GetLinkedItem() const {
    return CachedEntity<Misc::Markup::LinkedItem>(d, d->LinkedItem);
}
Misc::Markup::LinkedItem& Leader::GetLinkedItem() { return CachedEntity<Misc::Markup::LinkedItem>(d, d->LinkedItem); }
void Leader::SetLinkedItem(const Misc::Markup::LinkedItem& linkedItem) { StoreHandle(d, d->LinkedItem, linkedItem); }

const Tess::Markup& Leader::GetTessellation() const { return CachedEntity<Tess::Markup>(d, d->Tessellation); }
Tess::Markup& Leader::GetTessellation() { return CachedEntity<Tess::Markup>(d, d->Tessellation); }
void Leader::SetTessellation(const Tess::Markup& tessellation) { StoreHandle(d, d->Tessellation, tessellation); }

} // namespace Ykr::Mkp
