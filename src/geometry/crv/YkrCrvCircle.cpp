/*
 * Reads and writes the circle's radius, a double stored as given.
 */
#include <Ykr/Crv/Circle.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Circle)

double Circle::GetRadius() const { return d->Radius; }
void Circle::SetRadius(double radius) { d->Radius = radius; }

} // namespace Ykr::Crv
