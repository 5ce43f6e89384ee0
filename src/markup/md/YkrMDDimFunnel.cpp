#include <Ykr/MD/Dim/Funnel.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(Funnel)

unsigned short Funnel::GetIndex() const { return d->Index; }
void Funnel::SetIndex(unsigned short index) { d->Index = index; }

YkrBool Funnel::GetMode() const { return d->Mode; }
void Funnel::SetMode(signed char mode) { d->Mode = ToFlag(mode); }

double Funnel::GetAngle() const { return d->Angle; }
void Funnel::SetAngle(double angle) { d->Angle = angle; }

double Funnel::GetHeight() const { return d->Height; }
void Funnel::SetHeight(double height) { d->Height = height; }

double Funnel::GetWidth() const { return d->Width; }
void Funnel::SetWidth(double width) { d->Width = width; }

} // namespace Ykr::MD::Dim
