/*
 * Reads and writes the parabola's focal value and its parameter type, both assigned directly
 * without conversion.
 */
#include <Ykr/Crv/Parabola.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Parabola)

double Parabola::GetFocal() const { return d->Focal; }
void Parabola::SetFocal(double focal) { d->Focal = focal; }

unsigned char Parabola::GetParamType() const { return d->ParamType; }
void Parabola::SetParamType(unsigned char type) { d->ParamType = type; }

} // namespace Ykr::Crv
