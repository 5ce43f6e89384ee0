#include <Ykr/MD/Dim/Extremity.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(Extremity)

YkrBool Extremity::GetShow() const { return d->Show; }
void Extremity::SetShow(signed char show) { d->Show = ToFlag(show); }

double Extremity::GetBlanking() const { return d->Blanking; }
void Extremity::SetBlanking(double blanking) { d->Blanking = blanking; }

double Extremity::GetOverrun() const { return d->Overrun; }
void Extremity::SetOverrun(double overrun) { d->Overrun = overrun; }

} // namespace Ykr::MD::Dim
