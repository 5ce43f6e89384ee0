/*
 * Reads and writes the density in the value's structure, with no range check on it.
 */
#include <Ykr/Misc/PhysicMaterial.h>

#include "root/SceneBindings.h"

namespace Ykr::Misc {

YKR_DEFINE_VALUE(PhysicMaterial)

double PhysicMaterial::GetDensity() const { return d->Density; }
void PhysicMaterial::SetDensity(double density) { d->Density = density; }

} // namespace Ykr::Misc
