/*
 * Implements the description of a section along several planes: the points of a profile, the
 * direction in which it is extruded and the normal of the profile. The points are an array field,
 * the two vectors are records nested in the record behind d.
 */
#include <Ykr/MultiPlanarSection.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(MultiPlanarSection)

const Vector3dArray& MultiPlanarSection::GetPoints() const { return CachedArray<Vector3dArray>(d, d->Points); }
Vector3dArray& MultiPlanarSection::GetPoints() { return CachedArray<Vector3dArray>(d, d->Points); }
void MultiPlanarSection::SetPoints(const Vector3dArray& points) { StoreArray(d, d->Points, points); }

const Vector3d& MultiPlanarSection::GetExtrudeDirection() const {
    return CachedRecord<Vector3d>(d, d->ExtrudeDirection);
}
Vector3d& MultiPlanarSection::GetExtrudeDirection() { return CachedRecord<Vector3d>(d, d->ExtrudeDirection); }
// The vector is not normalized here.
void MultiPlanarSection::SetExtrudeDirection(const Vector3d& direction) {
    StoreRecord(d, d->ExtrudeDirection, direction);
}

const Vector3d& MultiPlanarSection::GetProfileNormal() const { return CachedRecord<Vector3d>(d, d->ProfileNormal); }
Vector3d& MultiPlanarSection::GetProfileNormal() { return CachedRecord<Vector3d>(d, d->ProfileNormal); }
// Nothing here compares the normal with the extrude direction or with the points; keeping them
// consistent is up to the caller.
void MultiPlanarSection::SetProfileNormal(const Vector3d& normal) { StoreRecord(d, d->ProfileNormal, normal); }

} // namespace Ykr
