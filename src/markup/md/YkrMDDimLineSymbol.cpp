#include <Ykr/MD/Dim/LineSymbol.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(LineSymbol)

EYkrMDDimensionSymbolShape LineSymbol::GetShape() const { return d->Shape; }
void LineSymbol::SetShape(EYkrMDDimensionSymbolShape shape) { d->Shape = shape; }

unsigned int LineSymbol::GetLineColor() const { return d->LineColor; }
void LineSymbol::SetLineColor(unsigned int lineColor) { d->LineColor = lineColor; }

float LineSymbol::GetThickness() const { return d->Thickness; }
void LineSymbol::SetThickness(float thickness) { d->Thickness = thickness; }

float LineSymbol::GetArrowLength() const { return d->ArrowLength; }
void LineSymbol::SetArrowLength(float arrowLength) { d->ArrowLength = arrowLength; }

float LineSymbol::GetArrowAngle() const { return d->ArrowAngle; }
void LineSymbol::SetArrowAngle(float arrowAngle) { d->ArrowAngle = arrowAngle; }

} // namespace Ykr::MD::Dim
