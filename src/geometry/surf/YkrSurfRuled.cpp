#include <Ykr/Surf/Ruled.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Ruled)

const Crv::Base& Ruled::GetFirstCurve() const { return CachedEntity<Crv::Base>(d, d->FirstCurve); }
Crv::Base& Ruled::GetFirstCurve() { return CachedEntity<Crv::Base>(d, d->FirstCurve); }
void Ruled::SetFirstCurve(const Crv::Base& curve) { StoreHandle(d, d->FirstCurve, curve); }

const Crv::Base& Ruled::GetSecondCurve() const { return CachedEntity<Crv::Base>(d, d->SecondCurve); }
Crv::Base& Ruled::GetSecondCurve() { return CachedEntity<Crv::Base>(d, d->SecondCurve); }
void Ruled::SetSecondCurve(const Crv::Base& curve) { StoreHandle(d, d->SecondCurve, curve); }

} // namespace Ykr::Surf
