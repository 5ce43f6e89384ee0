#include <Ykr/PDF/RgbColor.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(RgbColor)

double RgbColor::GetRed() const { return d->Red; }
void RgbColor::SetRed(double red) { d->Red = red; }

double RgbColor::GetGreen() const { return d->Green; }
void RgbColor::SetGreen(double green) { d->Green = green; }

double RgbColor::GetBlue() const { return d->Blue; }
void RgbColor::SetBlue(double blue) { d->Blue = blue; }

} // namespace Ykr::PDF
