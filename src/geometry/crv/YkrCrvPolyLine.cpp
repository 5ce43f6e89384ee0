/*
 * Stores a polyline as an array of 3D points, which callers can replace whole or edit through the
 * non-const getter.
 */
#include <Ykr/Crv/PolyLine.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(PolyLine)

const Vector3dArray& PolyLine::GetPts() const { return CachedArray<Vector3dArray>(d, d->Pts); }
Vector3dArray& PolyLine::GetPts() { return CachedArray<Vector3dArray>(d, d->Pts); }
void PolyLine::SetPts(const Vector3dArray& points) { StoreArray(d, d->Pts, points); }

} // namespace Ykr::Crv
