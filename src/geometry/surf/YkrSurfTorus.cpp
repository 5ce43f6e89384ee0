#include <Ykr/Surf/Torus.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Torus)

double Torus::GetMajorRadius() const { return d->MajorRadius; }
void Torus::SetMajorRadius(double radius) { d->MajorRadius = radius; }

double Torus::GetMinorRadius() const { return d->MinorRadius; }
void Torus::SetMinorRadius(double radius) { d->MinorRadius = radius; }

} // namespace Ykr::Surf
