#include <Ykr/Surf/Cone.h>

#include "geometry/SurfaceBindings.h"

namespace Ykr::Surf {

YKR_DEFINE_ENTITY(Cone)

double Cone::GetRadius() const { return d->Radius; }
void Cone::SetRadius(double radius) { d->Radius = radius; }

double Cone::GetSemiAngle() const { return d->SemiAngle; }
void Cone::SetSemiAngle(double angle) { d->SemiAngle = angle; }

signed char Cone::GetInsideOut() const { return d->InsideOut; }
void Cone::SetInsideOut(signed char insideOut) { d->InsideOut = ToFlag(insideOut); }

} // namespace Ykr::Surf
