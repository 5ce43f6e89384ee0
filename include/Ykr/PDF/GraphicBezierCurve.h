#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/ShapeAccessors.h>

namespace Ykr::PDF {

/// A Bezier curve, to draw on a page or as a segment of a composite path. Its points are one flat array of coordinates.
class YKR_API GraphicBezierCurve final : public StrokeAccessors<GraphicBezierCurve>,
                                         public FillAccessors<GraphicBezierCurve> {
    YKR_VALUE(GraphicBezierCurve)
    YKR_MOVE_ONLY(GraphicBezierCurve)

public:
    const DoubleArray& GetPoints() const;
    DoubleArray& GetPoints();

    const RgbColor& GetCurveColor() const;
    RgbColor& GetCurveColor();
    void SetCurveColor(const RgbColor& color);
};

} // namespace Ykr::PDF
