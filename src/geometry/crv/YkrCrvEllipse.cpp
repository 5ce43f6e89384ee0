/*
 * Reads and writes the ellipse's two radii; they are independent, and neither setter compares
 * them, so XRadius may be the smaller.
 */
#include <Ykr/Crv/Ellipse.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Ellipse)

double Ellipse::GetXRadius() const { return d->XRadius; }
void Ellipse::SetXRadius(double radius) { d->XRadius = radius; }

double Ellipse::GetYRadius() const { return d->YRadius; }
void Ellipse::SetYRadius(double radius) { d->YRadius = radius; }

} // namespace Ykr::Crv
