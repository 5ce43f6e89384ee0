#include <Ykr/Surf/FromCurves.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(FromCurves)

const Vector3d& FromCurves::GetOrigin() const { return CachedRecord<Vector3d>(d, d->Origin); }
Vector3d& FromCurves::GetOrigin() { return CachedRecord<Vector3d>(d, d->Origin); }
void FromCurves::SetOrigin(const Vector3d& origin) { StoreRecord(d, d->Origin, origin); }

const Crv::Base& FromCurves::GetFirstCurve() const { return CachedEntity<Crv::Base>(d, d->FirstCurve); }
Crv::Base& FromCurves::GetFirstCurve() { return CachedEntity<Crv::Base>(d, d->FirstCurve); }
void FromCurves::SetFirstCurve(const Crv::Base& curve) { StoreHandle(d, d->FirstCurve, curve); }

const Crv::Base& FromCurves::GetSecondCurve() const { return CachedEntity<Crv::Base>(d, d->SecondCurve); }
Crv::Base& FromCurves::GetSecondCurve() { return CachedEntity<Crv::Base>(d, d->SecondCurve); }
void FromCurves::SetSecondCurve(const Crv::Base& curve) { StoreHandle(d, d->SecondCurve, curve); }

} // namespace Ykr::Surf
