#include <Ykr/MD/Dim/Foreshortened.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(Foreshortened)

YkrBool Foreshortened::GetTextPosition() const { return d->TextPosition; }
void Foreshortened::SetTextPosition(signed char textPosition) { d->TextPosition = ToFlag(textPosition); }

YkrBool Foreshortened::GetOrientation() const { return d->Orientation; }
void Foreshortened::SetOrientation(signed char orientation) { d->Orientation = ToFlag(orientation); }

double Foreshortened::GetAngle() const { return d->Angle; }
void Foreshortened::SetAngle(double angle) { d->Angle = angle; }

float Foreshortened::GetRatio() const { return d->Ratio; }
void Foreshortened::SetRatio(float ratio) { d->Ratio = ratio; }

unsigned short Foreshortened::GetPointScale() const { return d->PointScale; }
void Foreshortened::SetPointScale(unsigned short pointScale) { d->PointScale = pointScale; }

} // namespace Ykr::MD::Dim
