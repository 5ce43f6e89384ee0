#include <Ykr/MD/Dim/SecondPart.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(SecondPart)

EYkrMDDimensionOrientation SecondPart::GetOrientation() const { return d->Orientation; }
void SecondPart::SetOrientation(EYkrMDDimensionOrientation orientation) { d->Orientation = orientation; }

double SecondPart::GetAngle() const { return d->Angle; }
void SecondPart::SetAngle(double angle) { d->Angle = angle; }

double SecondPart::GetOffSet() const { return d->OffSet; }
void SecondPart::SetOffSet(double offSet) { d->OffSet = offSet; }

} // namespace Ykr::MD::Dim
