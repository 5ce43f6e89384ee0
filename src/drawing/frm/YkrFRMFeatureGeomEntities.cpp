/*
 * Gives access to the array of representation items that Feature::ExtractGeomEntities asks the SDK
 * to fill.
 */
#include <Ykr/FRM/FeatureGeomEntities.h>

#include "drawing/Bindings.h"

namespace Ykr::FRM {

YKR_DEFINE_VALUE(FeatureGeomEntities)

const Ri::RepresentationItemArray& FeatureGeomEntities::GetGeomEntities() const {
    return CachedArray<Ri::RepresentationItemArray>(d, d->Entities);
}
Ri::RepresentationItemArray& FeatureGeomEntities::GetGeomEntities() {
    return CachedArray<Ri::RepresentationItemArray>(d, d->Entities);
}

} // namespace Ykr::FRM
