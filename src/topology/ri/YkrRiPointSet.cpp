#include <Ykr/Ri/PointSet.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(PointSet)

const Vector3dArray& PointSet::GetPts() const { return CachedArray<Vector3dArray>(d, d->Pts); }
Vector3dArray& PointSet::GetPts() { return CachedArray<Vector3dArray>(d, d->Pts); }
void PointSet::SetPts(const Vector3dArray& points) { StoreArray(d, d->Pts, points); }

YkrStatus PointSet::Edit() { return FetchOnSuccess(*this, Call(YkrRiPointSetEdit, DataOf(*this), GetId())); }

} // namespace Ykr::Ri
