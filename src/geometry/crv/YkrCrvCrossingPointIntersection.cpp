/*
 * Holds the data of one crossing point on an intersection curve: a 3D position, two UV positions,
 * a tangent, a parameter, a scale and flags. Intersection keeps an array of these records. The
 * type is set up with YKR_DEFINE_VALUE, whereas the curves use YKR_DEFINE_ENTITY.
 */
#include <Ykr/Crv/CrossingPointIntersection.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_VALUE(CrossingPointIntersection)

const Vector3d& CrossingPointIntersection::GetPosition() const { return CachedRecord<Vector3d>(d, d->Position); }
Vector3d& CrossingPointIntersection::GetPosition() { return CachedRecord<Vector3d>(d, d->Position); }
void CrossingPointIntersection::SetPosition(const Vector3d& position) { StoreRecord(d, d->Position, position); }

const Vector2d& CrossingPointIntersection::GetUVPosition1() const { return CachedRecord<Vector2d>(d, d->UVPosition1); }
Vector2d& CrossingPointIntersection::GetUVPosition1() { return CachedRecord<Vector2d>(d, d->UVPosition1); }
// The UV positions are 2D and have slots of their own. SetPosition does not derive them from the
// 3D point, so a caller that moves the point updates Position, UVPosition1 and UVPosition2
// together.
void CrossingPointIntersection::SetUVPosition1(const Vector2d& position) { StoreRecord(d, d->UVPosition1, position); }

const Vector2d& CrossingPointIntersection::GetUVPosition2() const { return CachedRecord<Vector2d>(d, d->UVPosition2); }
Vector2d& CrossingPointIntersection::GetUVPosition2() { return CachedRecord<Vector2d>(d, d->UVPosition2); }
void CrossingPointIntersection::SetUVPosition2(const Vector2d& position) { StoreRecord(d, d->UVPosition2, position); }

const Vector3d& CrossingPointIntersection::GetTangent() const { return CachedRecord<Vector3d>(d, d->Tangent); }
Vector3d& CrossingPointIntersection::GetTangent() { return CachedRecord<Vector3d>(d, d->Tangent); }
void CrossingPointIntersection::SetTangent(const Vector3d& tangent) { StoreRecord(d, d->Tangent, tangent); }

double CrossingPointIntersection::GetParameter() const { return d->Parameter; }
void CrossingPointIntersection::SetParameter(double parameter) { d->Parameter = parameter; }

double CrossingPointIntersection::GetScale() const { return d->Scale; }
void CrossingPointIntersection::SetScale(double scale) { d->Scale = scale; }

unsigned char CrossingPointIntersection::GetFlags() const { return d->Flags; }
// The byte is assigned directly and does not go through ToFlag, because it is a set of flags and
// not a single yes or no.
void CrossingPointIntersection::SetFlags(unsigned char flags) { d->Flags = flags; }

} // namespace Ykr::Crv
