#include <Ykr/Topo/MultipleVertex.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(MultipleVertex)

const Vector3dArray& MultipleVertex::GetPoints() const { return CachedArray<Vector3dArray>(d, d->Points); }
Vector3dArray& MultipleVertex::GetPoints() { return CachedArray<Vector3dArray>(d, d->Points); }
void MultipleVertex::SetPoints(const Vector3dArray& points) { StoreArray(d, d->Points, points); }

} // namespace Ykr::Topo
