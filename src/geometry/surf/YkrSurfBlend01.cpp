#include <Ykr/Surf/Blend01.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Blend01)

const Crv::Base& Blend01::GetPntCurve() const { return CachedEntity<Crv::Base>(d, d->PntCurve); }
Crv::Base& Blend01::GetPntCurve() { return CachedEntity<Crv::Base>(d, d->PntCurve); }
void Blend01::SetPntCurve(const Crv::Base& curve) { StoreHandle(d, d->PntCurve, curve); }

const Crv::Base& Blend01::GetCtrCurve() const { return CachedEntity<Crv::Base>(d, d->CtrCurve); }
Crv::Base& Blend01::GetCtrCurve() { return CachedEntity<Crv::Base>(d, d->CtrCurve); }
void Blend01::SetCtrCurve(const Crv::Base& curve) { StoreHandle(d, d->CtrCurve, curve); }

const Crv::Base& Blend01::GetTanCurve() const { return CachedEntity<Crv::Base>(d, d->TanCurve); }
Crv::Base& Blend01::GetTanCurve() { return CachedEntity<Crv::Base>(d, d->TanCurve); }
void Blend01::SetTanCurve(const Crv::Base& curve) { StoreHandle(d, d->TanCurve, curve); }

} // namespace Ykr::Surf
