#include <Ykr/Topo/UniqueVertex.h>

#include "topology/Bindings.h"

namespace Ykr::Topo {

YKR_DEFINE_ENTITY(UniqueVertex)

double UniqueVertex::GetTolerance() const { return d->Tolerance; }
void UniqueVertex::SetTolerance(double tolerance) { d->Tolerance = tolerance; }

const Vector3d& UniqueVertex::GetPoint() const { return CachedRecord<Vector3d>(d, d->Point); }
Vector3d& UniqueVertex::GetPoint() { return CachedRecord<Vector3d>(d, d->Point); }
void UniqueVertex::SetPoint(const Vector3d& point) { StoreRecord(d, d->Point, point); }

} // namespace Ykr::Topo
