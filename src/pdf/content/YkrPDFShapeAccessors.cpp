#include <Ykr/PDF/ShapeAccessors.h>

#include <Ykr/PDF/GraphicArc.h>
#include <Ykr/PDF/GraphicBezierCurve.h>
#include <Ykr/PDF/GraphicCompositePath.h>
#include <Ykr/PDF/GraphicLine.h>
#include <Ykr/PDF/GraphicRectangle.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {
namespace {

template <template <class> class MixIn, class Shape> const auto& ShapeOf(const MixIn<Shape>& accessors) {
    return PrivateOf(static_cast<const Shape&>(accessors));
}

template <class Private> DashPattern& CachedDashPattern(const Private& d) {
    return CachedRecord<DashPattern>(d, d->DashPattern);
}

} // namespace

template <class Shape> double StrokeAccessors<Shape>::GetWidth() const { return ShapeOf(*this)->Width; }
template <class Shape> void StrokeAccessors<Shape>::SetWidth(double width) { ShapeOf(*this)->Width = width; }

template <class Shape> double StrokeAccessors<Shape>::GetDashSize() const { return ShapeOf(*this)->DashSize; }
template <class Shape> void StrokeAccessors<Shape>::SetDashSize(double size) { ShapeOf(*this)->DashSize = size; }

template <class Shape> double StrokeAccessors<Shape>::GetGapSize() const { return ShapeOf(*this)->GapSize; }
template <class Shape> void StrokeAccessors<Shape>::SetGapSize(double size) { ShapeOf(*this)->GapSize = size; }

template <class Shape> bool StrokeAccessors<Shape>::HasDashPattern() const {
    return ShapeOf(*this)->DashPattern != nullptr;
}
template <class Shape> const DashPattern& StrokeAccessors<Shape>::GetDashPattern() const {
    return CachedDashPattern(ShapeOf(*this));
}
template <class Shape> DashPattern& StrokeAccessors<Shape>::GetDashPattern() {
    return CachedDashPattern(ShapeOf(*this));
}
template <class Shape> void StrokeAccessors<Shape>::SetDashPattern(const DashPattern& pattern) {
    StoreRecord(ShapeOf(*this), ShapeOf(*this)->DashPattern, pattern);
}

template <class Shape> bool FillAccessors<Shape>::HasFillColor() const { return ShapeOf(*this)->FillColor != nullptr; }
template <class Shape> const RgbColor& FillAccessors<Shape>::GetFillColor() const {
    return CachedRecord<RgbColor>(ShapeOf(*this), ShapeOf(*this)->FillColor);
}

template class StrokeAccessors<GraphicArc>;
template class StrokeAccessors<GraphicBezierCurve>;
template class StrokeAccessors<GraphicCompositePath>;
template class StrokeAccessors<GraphicLine>;
template class StrokeAccessors<GraphicRectangle>;

template class FillAccessors<GraphicArc>;
template class FillAccessors<GraphicBezierCurve>;
template class FillAccessors<GraphicCompositePath>;
template class FillAccessors<GraphicRectangle>;

} // namespace Ykr::PDF
