/*
 * Pairs a plain index with a coordinate system that the structure holds as a handle and the
 * getters show through a cached wrapper.
 */
#include <Ykr/Misc/ReferenceOnCsysItem.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_ENTITY(ReferenceOnCsysItem)

unsigned short ReferenceOnCsysItem::GetIndex() const { return d->Index; }
void ReferenceOnCsysItem::SetIndex(unsigned short index) { d->Index = index; }

const Ri::CoordinateSystem& ReferenceOnCsysItem::GetCoordinates() const {
    return CachedEntity<Ri::CoordinateSystem>(d, d->Coordinates);
}
Ri::CoordinateSystem& ReferenceOnCsysItem::GetCoordinates() {
    return CachedEntity<Ri::CoordinateSystem>(d, d->Coordinates);
}
void ReferenceOnCsysItem::SetCoordinates(const Ri::CoordinateSystem& coordinates) {
    // The cached wrapper is dropped with the store, so the next GetCoordinates() builds one for
    // the new handle.
    StoreHandle(d, d->Coordinates, coordinates);
}

} // namespace Ykr::Misc
