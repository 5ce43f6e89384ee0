/*
 * Describes an offset curve by a basis curve, a distance and a vector.
 */
#include <Ykr/Crv/Offset.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Offset)

const Base& Offset::GetBasisCurve() const { return CachedEntity<Base>(d, d->BasisCurve); }
Base& Offset::GetBasisCurve() { return CachedEntity<Base>(d, d->BasisCurve); }
// The parameter is the general curve type Base, so any curve class derived from it can serve as
// the basis.
void Offset::SetBasisCurve(const Base& curve) { StoreHandle(d, d->BasisCurve, curve); }

double Offset::GetOffset() const { return d->Offset; }
// The field Offset shares its name with the class but holds the distance.
void Offset::SetOffset(double distance) { d->Offset = distance; }

const Vector3d& Offset::GetVector() const { return CachedRecord<Vector3d>(d, d->Vector); }
Vector3d& Offset::GetVector() { return CachedRecord<Vector3d>(d, d->Vector); }
void Offset::SetVector(const Vector3d& vector) { StoreRecord(d, d->Vector, vector); }

} // namespace Ykr::Crv
