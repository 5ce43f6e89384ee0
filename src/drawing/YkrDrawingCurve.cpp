#include <Ykr/Drawing/Curve.h>

#include "drawing/Bindings.h"

namespace Ykr::Drawing {

YKR_DEFINE_ENTITY(Curve)

const Crv::Base& Curve::GetCurve() const { return CachedEntity<Crv::Base>(d, d->Curve); }
Crv::Base& Curve::GetCurve() { return CachedEntity<Crv::Base>(d, d->Curve); }
void Curve::SetCurve(const Crv::Base& curve) { StoreHandle(d, d->Curve, curve); }

const Interval& Curve::GetTrimInterval() const { return CachedRecord<Interval>(d, d->TrimInterval); }
Interval& Curve::GetTrimInterval() { return CachedRecord<Interval>(d, d->TrimInterval); }
void Curve::SetTrimInterval(const Interval& interval) { StoreRecord(d, d->TrimInterval, interval); }

const Surf::Plane& Curve::GetPlane() const { return CachedEntity<Surf::Plane>(d, d->Plane); }
Surf::Plane& Curve::GetPlane() { return CachedEntity<Surf::Plane>(d, d->Plane); }
void Curve::SetPlane(const Surf::Plane& plane) { StoreHandle(d, d->Plane, plane); }

} // namespace Ykr::Drawing
