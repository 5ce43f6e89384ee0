#include <Ykr/PDF/GraphicLine.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(GraphicLine)

double GraphicLine::GetXStartPoint() const { return d->XStartPoint; }
void GraphicLine::SetXStartPoint(double x) { d->XStartPoint = x; }

double GraphicLine::GetYStartPoint() const { return d->YStartPoint; }
void GraphicLine::SetYStartPoint(double y) { d->YStartPoint = y; }

double GraphicLine::GetXEndPoint() const { return d->XEndPoint; }
void GraphicLine::SetXEndPoint(double x) { d->XEndPoint = x; }

double GraphicLine::GetYEndPoint() const { return d->YEndPoint; }
void GraphicLine::SetYEndPoint(double y) { d->YEndPoint = y; }

const RgbColor& GraphicLine::GetLineColor() const { return CachedRecord<RgbColor>(d, d->LineColor); }
RgbColor& GraphicLine::GetLineColor() { return CachedRecord<RgbColor>(d, d->LineColor); }
void GraphicLine::SetLineColor(const RgbColor& color) { StoreRecord(d, d->LineColor, color); }

} // namespace Ykr::PDF
