#include <Ykr/Surf/Extrusion.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Extrusion)

const Crv::Base& Extrusion::GetCurve() const { return CachedEntity<Crv::Base>(d, d->Curve); }
Crv::Base& Extrusion::GetCurve() { return CachedEntity<Crv::Base>(d, d->Curve); }
void Extrusion::SetCurve(const Crv::Base& curve) { StoreHandle(d, d->Curve, curve); }

const Vector3d& Extrusion::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& Extrusion::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
void Extrusion::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

} // namespace Ykr::Surf
