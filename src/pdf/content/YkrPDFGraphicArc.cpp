#include <Ykr/PDF/GraphicArc.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(GraphicArc)

double GraphicArc::GetXStartPoint() const { return d->XStartPoint; }
void GraphicArc::SetXStartPoint(double x) { d->XStartPoint = x; }

double GraphicArc::GetYStartPoint() const { return d->YStartPoint; }
void GraphicArc::SetYStartPoint(double y) { d->YStartPoint = y; }

double GraphicArc::GetXEndPoint() const { return d->XEndPoint; }
void GraphicArc::SetXEndPoint(double x) { d->XEndPoint = x; }

double GraphicArc::GetYEndPoint() const { return d->YEndPoint; }
void GraphicArc::SetYEndPoint(double y) { d->YEndPoint = y; }

double GraphicArc::GetXCenterPoint() const { return d->XCenterPoint; }
void GraphicArc::SetXCenterPoint(double x) { d->XCenterPoint = x; }

double GraphicArc::GetYCenterPoint() const { return d->YCenterPoint; }
void GraphicArc::SetYCenterPoint(double y) { d->YCenterPoint = y; }

const RgbColor& GraphicArc::GetArcColor() const { return CachedRecord<RgbColor>(d, d->ArcColor); }
RgbColor& GraphicArc::GetArcColor() { return CachedRecord<RgbColor>(d, d->ArcColor); }
void GraphicArc::SetArcColor(const RgbColor& color) { StoreRecord(d, d->ArcColor, color); }

} // namespace Ykr::PDF
