#include <Ykr/PDF/GraphicRectangle.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(GraphicRectangle)

const RectD& GraphicRectangle::GetRectangle() const { return CachedRecord<RectD>(d, d->Rectangle); }
RectD& GraphicRectangle::GetRectangle() { return CachedRecord<RectD>(d, d->Rectangle); }
void GraphicRectangle::SetRectangle(const RectD& rectangle) { StoreRecord(d, d->Rectangle, rectangle); }

const RgbColor& GraphicRectangle::GetLineColor() const { return CachedRecord<RgbColor>(d, d->LineColor); }
RgbColor& GraphicRectangle::GetLineColor() { return CachedRecord<RgbColor>(d, d->LineColor); }
void GraphicRectangle::SetLineColor(const RgbColor& color) { StoreRecord(d, d->LineColor, color); }

} // namespace Ykr::PDF
