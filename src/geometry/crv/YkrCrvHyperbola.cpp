/*
 * Reads and writes the hyperbola's two semi-axis lengths and its parameter type, each a separate
 * field assigned directly.
 */
#include <Ykr/Crv/Hyperbola.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Hyperbola)

double Hyperbola::GetSemiAxis() const { return d->SemiAxis; }
void Hyperbola::SetSemiAxis(double length) { d->SemiAxis = length; }

double Hyperbola::GetSemiImageAxis() const { return d->SemiImageAxis; }
void Hyperbola::SetSemiImageAxis(double length) { d->SemiImageAxis = length; }

unsigned char Hyperbola::GetParamType() const { return d->ParamType; }
// The type is kept as a byte and does not go through ToFlag, so it is not reduced to a flag.
void Hyperbola::SetParamType(unsigned char type) { d->ParamType = type; }

} // namespace Ykr::Crv
