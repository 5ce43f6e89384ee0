/*
 * Describes a curve lying on a surface by a curve in UV space and the surface that carries it.
 */
#include <Ykr/Crv/OnSurf.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(OnSurf)

const Base& OnSurf::GetUVCurve() const { return CachedEntity<Base>(d, d->UVCurve); }
Base& OnSurf::GetUVCurve() { return CachedEntity<Base>(d, d->UVCurve); }
// Unqualified Base is the curve base class; the surface below needs Surf::Base to tell the two
// apart.
void OnSurf::SetUVCurve(const Base& curve) { StoreHandle(d, d->UVCurve, curve); }

const Surf::Base& OnSurf::GetSurface() const { return CachedEntity<Surf::Base>(d, d->Surface); }
Surf::Base& OnSurf::GetSurface() { return CachedEntity<Surf::Base>(d, d->Surface); }
void OnSurf::SetSurface(const Surf::Base& surface) { StoreHandle(d, d->Surface, surface); }

} // namespace Ykr::Crv
