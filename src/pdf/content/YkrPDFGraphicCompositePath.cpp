#include <Ykr/PDF/GraphicCompositePath.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(GraphicCompositePath)

const GraphicLineArray& GraphicCompositePath::GetLines() const { return CachedArray<GraphicLineArray>(d, d->Lines); }
GraphicLineArray& GraphicCompositePath::GetLines() { return CachedArray<GraphicLineArray>(d, d->Lines); }
void GraphicCompositePath::SetLines(const GraphicLineArray& lines) { StoreArray(d, d->Lines, lines); }

const GraphicArcArray& GraphicCompositePath::GetArcs() const { return CachedArray<GraphicArcArray>(d, d->Arcs); }
GraphicArcArray& GraphicCompositePath::GetArcs() { return CachedArray<GraphicArcArray>(d, d->Arcs); }
void GraphicCompositePath::SetArcs(const GraphicArcArray& arcs) { StoreArray(d, d->Arcs, arcs); }

const GraphicBezierCurveArray& GraphicCompositePath::GetCurves() const {
    return CachedArray<GraphicBezierCurveArray>(d, d->Curves);
}
GraphicBezierCurveArray& GraphicCompositePath::GetCurves() {
    return CachedArray<GraphicBezierCurveArray>(d, d->Curves);
}
void GraphicCompositePath::SetCurves(const GraphicBezierCurveArray& curves) { StoreArray(d, d->Curves, curves); }

const RgbColor& GraphicCompositePath::GetPathColor() const { return CachedRecord<RgbColor>(d, d->PathColor); }
RgbColor& GraphicCompositePath::GetPathColor() { return CachedRecord<RgbColor>(d, d->PathColor); }
void GraphicCompositePath::SetPathColor(const RgbColor& color) { StoreRecord(d, d->PathColor, color); }

} // namespace Ykr::PDF
