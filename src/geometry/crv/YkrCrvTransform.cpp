/*
 * Describes a curve obtained by applying a 3D function to a basis curve.
 */
#include <Ykr/Crv/Transform.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Transform)

const Math::Fct3D& Transform::GetTransformationFunction() const {
    return CachedEntity<Math::Fct3D>(d, d->TransformationFunction);
}
Math::Fct3D& Transform::GetTransformationFunction() { return CachedEntity<Math::Fct3D>(d, d->TransformationFunction); }
// This function is an entity in its own slot, distinct from the CartesianTransformation that
// SetTransformation writes to Trsf.
void Transform::SetTransformationFunction(const Math::Fct3D& function) {
    StoreHandle(d, d->TransformationFunction, function);
}

const Base& Transform::GetBasisCurve() const { return CachedEntity<Base>(d, d->BasisCurve); }
Base& Transform::GetBasisCurve() { return CachedEntity<Base>(d, d->BasisCurve); }
void Transform::SetBasisCurve(const Base& curve) { StoreHandle(d, d->BasisCurve, curve); }

} // namespace Ykr::Crv
