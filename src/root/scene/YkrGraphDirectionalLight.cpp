/*
 * Gives the light an intensity and a direction; its colour indexes come from the
 * LightColorAccessors mix-in.
 */
#include <Ykr/Graph/DirectionalLight.h>

#include "root/SceneBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_ENTITY(DirectionalLight)

double DirectionalLight::GetIntensity() const { return d->Intensity; }
void DirectionalLight::SetIntensity(double intensity) { d->Intensity = intensity; }

const Vector3d& DirectionalLight::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& DirectionalLight::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
// Nothing here brings the vector to unit length, so (0, 0, 2) is passed on as it is.
void DirectionalLight::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

} // namespace Ykr::Graph
