#include <Ykr/Surf/Sphere.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Sphere)

double Sphere::GetRadius() const { return d->Radius; }
void Sphere::SetRadius(double radius) { d->Radius = radius; }

} // namespace Ykr::Surf
