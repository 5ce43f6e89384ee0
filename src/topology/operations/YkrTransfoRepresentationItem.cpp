#include <Ykr/TransfoRepresentationItem.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(TransfoRepresentationItem)

const Ri::RepresentationItem& TransfoRepresentationItem::GetRepresentationItem() const {
    return CachedEntity<Ri::RepresentationItem>(d, d->RepresentationItem);
}
Ri::RepresentationItem& TransfoRepresentationItem::GetRepresentationItem() {
    return CachedEntity<Ri::RepresentationItem>(d, d->RepresentationItem);
}
void TransfoRepresentationItem::SetRepresentationItem(const Ri::RepresentationItem& item) {
    StoreHandle(d, d->RepresentationItem, item);
}

void TransfoRepresentationItem::SetPlacement(const double* placement) {
    d->Placement = placement;
    DropCachedEntity(d, d->RepresentationItem);
}
void TransfoRepresentationItem::ClearPlacement() { SetPlacement(nullptr); }

} // namespace Ykr
