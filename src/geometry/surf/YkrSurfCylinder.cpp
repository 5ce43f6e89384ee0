#include <Ykr/Surf/Cylinder.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Cylinder)

double Cylinder::GetRadius() const { return d->Radius; }
void Cylinder::SetRadius(double radius) { d->Radius = radius; }

} // namespace Ykr::Surf
