/*
 * Gives access to the data of a blend boundary curve: two surfaces, crossing points, error values,
 * orientation flags, and start and end limits. Numbers and enums are read and assigned directly,
 * while surfaces, points and arrays go through Cached getters and Store setters that take both the
 * private data and the slot. Each setter addresses one slot, so values that belong together are
 * written by separate calls.
 */
#include <Ykr/Crv/Blend02Boundary.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Blend02Boundary)

const Surf::Base& Blend02Boundary::GetBlendSurface() const { return CachedEntity<Surf::Base>(d, d->BlendSurface); }
// Uses the same slot as the const overload but lets the caller modify the surface in place. The
// result is typed as Surf::Base, not as the concrete surface class.
Surf::Base& Blend02Boundary::GetBlendSurface() { return CachedEntity<Surf::Base>(d, d->BlendSurface); }
void Blend02Boundary::SetBlendSurface(const Surf::Base& surface) { StoreHandle(d, d->BlendSurface, surface); }

unsigned int Blend02Boundary::GetBlend() const { return d->Blend; }
void Blend02Boundary::SetBlend(unsigned int blend) { d->Blend = blend; }

const Vector3dArray& Blend02Boundary::GetCrossingPts() const { return CachedArray<Vector3dArray>(d, d->CrossingPts); }
Vector3dArray& Blend02Boundary::GetCrossingPts() { return CachedArray<Vector3dArray>(d, d->CrossingPts); }
// Crossing points are bare 3D vectors here, unlike Intersection, whose array of the same name
// holds CrossingPointIntersection records.
void Blend02Boundary::SetCrossingPts(const Vector3dArray& points) { StoreArray(d, d->CrossingPts, points); }

double Blend02Boundary::GetChordalError() const { return d->ChordalError; }
void Blend02Boundary::SetChordalError(double error) { d->ChordalError = error; }

double Blend02Boundary::GetAngularError() const { return d->AngularError; }
void Blend02Boundary::SetAngularError(double error) { d->AngularError = error; }

const Surf::Base& Blend02Boundary::GetBoundingSurface() const {
    return CachedEntity<Surf::Base>(d, d->BoundingSurface);
}
Surf::Base& Blend02Boundary::GetBoundingSurface() { return CachedEntity<Surf::Base>(d, d->BoundingSurface); }
void Blend02Boundary::SetBoundingSurface(const Surf::Base& surface) { StoreHandle(d, d->BoundingSurface, surface); }

signed char Blend02Boundary::GetBoundingSurfaceSens() const { return d->BoundingSurfaceSens; }
// The sense is a flag: ToFlag converts it before storage, so the getter returns the converted
// value.
void Blend02Boundary::SetBoundingSurfaceSens(signed char sense) { d->BoundingSurfaceSens = ToFlag(sense); }

signed char Blend02Boundary::GetIntersectionOrder() const { return d->IntersectionOrder; }
// Despite its name, the order is handled as a flag and goes through ToFlag like the senses around
// it.
void Blend02Boundary::SetIntersectionOrder(signed char order) { d->IntersectionOrder = ToFlag(order); }

signed char Blend02Boundary::GetIntersectionCurveSens() const { return d->IntersectionCurveSens; }
void Blend02Boundary::SetIntersectionCurveSens(signed char sense) { d->IntersectionCurveSens = ToFlag(sense); }

double Blend02Boundary::GetBaseParameter() const { return d->BaseParameter; }
void Blend02Boundary::SetBaseParameter(double parameter) { d->BaseParameter = parameter; }

double Blend02Boundary::GetBaseScale() const { return d->BaseScale; }
void Blend02Boundary::SetBaseScale(double scale) { d->BaseScale = scale; }

const Vector3d& Blend02Boundary::GetStartLimitPoint() const { return CachedRecord<Vector3d>(d, d->StartLimitPoint); }
Vector3d& Blend02Boundary::GetStartLimitPoint() { return CachedRecord<Vector3d>(d, d->StartLimitPoint); }
void Blend02Boundary::SetStartLimitPoint(const Vector3d& point) { StoreRecord(d, d->StartLimitPoint, point); }

YkrEIntersectionLimitType Blend02Boundary::GetStartLimitType() const { return d->StartLimitType; }
// Sets only the kind of limit; StartLimitPoint keeps its value, so changing both takes two calls.
// The end limit works the same way.
void Blend02Boundary::SetStartLimitType(YkrEIntersectionLimitType type) { d->StartLimitType = type; }

const Vector3d& Blend02Boundary::GetEndLimitPoint() const { return CachedRecord<Vector3d>(d, d->EndLimitPoint); }
Vector3d& Blend02Boundary::GetEndLimitPoint() { return CachedRecord<Vector3d>(d, d->EndLimitPoint); }
void Blend02Boundary::SetEndLimitPoint(const Vector3d& point) { StoreRecord(d, d->EndLimitPoint, point); }

YkrEIntersectionLimitType Blend02Boundary::GetEndLimitType() const { return d->EndLimitType; }
void Blend02Boundary::SetEndLimitType(YkrEIntersectionLimitType type) { d->EndLimitType = type; }

} // namespace Ykr::Crv
