#include <Ykr/Surf/Blend02.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Blend02)

const Base& Blend02::GetSurface0() const { return CachedEntity<Base>(d, d->Surface0); }
Base& Blend02::GetSurface0() { return CachedEntity<Base>(d, d->Surface0); }
void Blend02::SetSurface0(const Base& surface) { StoreHandle(d, d->Surface0, surface); }

const Crv::Base& Blend02::GetCurve0() const { return CachedEntity<Crv::Base>(d, d->Curve0); }
Crv::Base& Blend02::GetCurve0() { return CachedEntity<Crv::Base>(d, d->Curve0); }
void Blend02::SetCurve0(const Crv::Base& curve) { StoreHandle(d, d->Curve0, curve); }

const Base& Blend02::GetSurface1() const { return CachedEntity<Base>(d, d->Surface1); }
Base& Blend02::GetSurface1() { return CachedEntity<Base>(d, d->Surface1); }
void Blend02::SetSurface1(const Base& surface) { StoreHandle(d, d->Surface1, surface); }

const Crv::Base& Blend02::GetCurve1() const { return CachedEntity<Crv::Base>(d, d->Curve1); }
Crv::Base& Blend02::GetCurve1() { return CachedEntity<Crv::Base>(d, d->Curve1); }
void Blend02::SetCurve1(const Crv::Base& curve) { StoreHandle(d, d->Curve1, curve); }

const Crv::Base& Blend02::GetCenterCurve() const { return CachedEntity<Crv::Base>(d, d->CenterCurve); }
Crv::Base& Blend02::GetCenterCurve() { return CachedEntity<Crv::Base>(d, d->CenterCurve); }
void Blend02::SetCenterCurve(const Crv::Base& curve) { StoreHandle(d, d->CenterCurve, curve); }

signed char Blend02::GetCenterCurveSens() const { return d->CenterCurveSens; }
void Blend02::SetCenterCurveSens(signed char sense) { d->CenterCurveSens = ToFlag(sense); }

signed char Blend02::GetBound0Sens() const { return d->Bound0Sens; }
void Blend02::SetBound0Sens(signed char sense) { d->Bound0Sens = ToFlag(sense); }

signed char Blend02::GetBound1Sens() const { return d->Bound1Sens; }
void Blend02::SetBound1Sens(signed char sense) { d->Bound1Sens = ToFlag(sense); }

double Blend02::GetRadius0() const { return d->Radius0; }
void Blend02::SetRadius0(double radius) { d->Radius0 = radius; }

double Blend02::GetRadius1() const { return d->Radius1; }
void Blend02::SetRadius1(double radius) { d->Radius1 = radius; }

unsigned char Blend02::GetParameterizationType() const { return d->ParameterizationType; }
void Blend02::SetParameterizationType(unsigned char type) { d->ParameterizationType = type; }

const Base& Blend02::GetCliffSurface0() const { return CachedEntity<Base>(d, d->CliffSurface0); }
Base& Blend02::GetCliffSurface0() { return CachedEntity<Base>(d, d->CliffSurface0); }
void Blend02::SetCliffSurface0(const Base& surface) { StoreHandle(d, d->CliffSurface0, surface); }

const Base& Blend02::GetCliffSurface1() const { return CachedEntity<Base>(d, d->CliffSurface1); }
Base& Blend02::GetCliffSurface1() { return CachedEntity<Base>(d, d->CliffSurface1); }
void Blend02::SetCliffSurface1(const Base& surface) { StoreHandle(d, d->CliffSurface1, surface); }

} // namespace Ykr::Surf
