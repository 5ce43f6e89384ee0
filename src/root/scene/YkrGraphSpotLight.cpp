/*
 * Gives the spot light a direction and two fall-off numbers; its colours, location and attenuation
 * come from the light mix-ins.
 */
#include <Ykr/Graph/SpotLight.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(SpotLight)

const Vector3d& SpotLight::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& SpotLight::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
void SpotLight::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

double SpotLight::GetFallOffAngle() const { return d->FallOffAngle; }
// The angle is kept in whatever unit the caller passes, with no conversion or range check.
void SpotLight::SetFallOffAngle(double angle) { d->FallOffAngle = angle; }

double SpotLight::GetFallOffExponent() const { return d->FallOffExponent; }
void SpotLight::SetFallOffExponent(double exponent) { d->FallOffExponent = exponent; }

} // namespace Ykr::Graph
