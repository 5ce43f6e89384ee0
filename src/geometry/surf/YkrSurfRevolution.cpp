#include <Ykr/Surf/Revolution.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Revolution)

const Crv::Base& Revolution::GetCurve() const { return CachedEntity<Crv::Base>(d, d->Curve); }
Crv::Base& Revolution::GetCurve() { return CachedEntity<Crv::Base>(d, d->Curve); }
void Revolution::SetCurve(const Crv::Base& curve) { StoreHandle(d, d->Curve, curve); }

const Vector3d& Revolution::GetOrigin() const { return CachedRecord<Vector3d>(d, d->Origin); }
Vector3d& Revolution::GetOrigin() { return CachedRecord<Vector3d>(d, d->Origin); }
void Revolution::SetOrigin(const Vector3d& origin) { StoreRecord(d, d->Origin, origin); }

const Vector3d& Revolution::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& Revolution::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
void Revolution::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

} // namespace Ykr::Surf
