#include <Ykr/PDF/GraphicBezierCurve.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(GraphicBezierCurve)

const DoubleArray& GraphicBezierCurve::GetPoints() const { return CachedArray<DoubleArray>(d, d->Points); }
DoubleArray& GraphicBezierCurve::GetPoints() { return CachedArray<DoubleArray>(d, d->Points); }

const RgbColor& GraphicBezierCurve::GetCurveColor() const { return CachedRecord<RgbColor>(d, d->CurveColor); }
RgbColor& GraphicBezierCurve::GetCurveColor() { return CachedRecord<RgbColor>(d, d->CurveColor); }
void GraphicBezierCurve::SetCurveColor(const RgbColor& color) { StoreRecord(d, d->CurveColor, color); }

} // namespace Ykr::PDF
