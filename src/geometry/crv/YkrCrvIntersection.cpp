/*
 * Gives access to the data of a curve where two surfaces meet: the surfaces and their senses, the
 * crossing points, the start and end limits and the error values. Surfaces are handled as
 * entities, limit points as records and crossing points as an array, while numbers, enums and
 * flags sit directly in the private data. Setters store what the caller supplies and do not
 * compute the intersection, so replacing a surface does not refresh the crossing points.
 */
#include <Ykr/Crv/Intersection.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Intersection)

const Surf::Base& Intersection::GetSurface1() const { return CachedEntity<Surf::Base>(d, d->Surface1); }
Surf::Base& Intersection::GetSurface1() { return CachedEntity<Surf::Base>(d, d->Surface1); }
// Accepts any surface derived from Surf::Base. Surface1 and SensSurface1 are separate, so a new
// surface keeps the old sense until SetSensSurface1 is called.
void Intersection::SetSurface1(const Surf::Base& surface) { StoreHandle(d, d->Surface1, surface); }

const Surf::Base& Intersection::GetSurface2() const { return CachedEntity<Surf::Base>(d, d->Surface2); }
Surf::Base& Intersection::GetSurface2() { return CachedEntity<Surf::Base>(d, d->Surface2); }
void Intersection::SetSurface2(const Surf::Base& surface) { StoreHandle(d, d->Surface2, surface); }

signed char Intersection::GetSensSurface1() const { return d->SensSurface1; }
void Intersection::SetSensSurface1(signed char sense) { d->SensSurface1 = ToFlag(sense); }

signed char Intersection::GetSensSurface2() const { return d->SensSurface2; }
void Intersection::SetSensSurface2(signed char sense) { d->SensSurface2 = ToFlag(sense); }

signed char Intersection::GetSens() const { return d->Sens; }
// This is the sense of the curve itself, kept apart from the two surface senses; all three go
// through ToFlag.
void Intersection::SetSens(signed char sense) { d->Sens = ToFlag(sense); }

const CrossingPointIntersectionArray& Intersection::GetCrossingPts() const {
    return CachedArray<CrossingPointIntersectionArray>(d, d->CrossingPts);
}
CrossingPointIntersectionArray& Intersection::GetCrossingPts() {
    return CachedArray<CrossingPointIntersectionArray>(d, d->CrossingPts);
}
// Each element is a CrossingPointIntersection, which carries UV positions and a tangent besides
// the 3D position.
void Intersection::SetCrossingPts(const CrossingPointIntersectionArray& points) {
    StoreArray(d, d->CrossingPts, points);
}

const Vector3d& Intersection::GetStartLimitPoint() const { return CachedRecord<Vector3d>(d, d->StartLimitPoint); }
Vector3d& Intersection::GetStartLimitPoint() { return CachedRecord<Vector3d>(d, d->StartLimitPoint); }
void Intersection::SetStartLimitPoint(const Vector3d& point) { StoreRecord(d, d->StartLimitPoint, point); }

YkrEIntersectionLimitType Intersection::GetStartLimitType() const { return d->StartLimitType; }
// Writes only the type; the matching point has its own setter, and the start and end limits are
// independent of each other.
void Intersection::SetStartLimitType(YkrEIntersectionLimitType type) { d->StartLimitType = type; }

const Vector3d& Intersection::GetEndLimitPoint() const { return CachedRecord<Vector3d>(d, d->EndLimitPoint); }
Vector3d& Intersection::GetEndLimitPoint() { return CachedRecord<Vector3d>(d, d->EndLimitPoint); }
void Intersection::SetEndLimitPoint(const Vector3d& point) { StoreRecord(d, d->EndLimitPoint, point); }

YkrEIntersectionLimitType Intersection::GetEndLimitType() const { return d->EndLimitType; }
void Intersection::SetEndLimitType(YkrEIntersectionLimitType type) { d->EndLimitType = type; }

double Intersection::GetChordalError() const { return d->ChordalError; }
void Intersection::SetChordalError(double error) { d->ChordalError = error; }

double Intersection::GetAngularError() const { return d->AngularError; }
void Intersection::SetAngularError(double error) { d->AngularError = error; }

signed char Intersection::GetParameterizationDefinitionRespected() const {
    return d->ParameterizationDefinitionRespected;
}
// Records a statement made by the caller; it is not checked against the stored parameterization.
void Intersection::SetParameterizationDefinitionRespected(signed char respected) {
    d->ParameterizationDefinitionRespected = ToFlag(respected);
}

} // namespace Ykr::Crv
