#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/ShapeAccessors.h>

namespace Ykr::PDF {

/// A straight line, to draw on a page or as a segment of a composite path.
class YKR_API GraphicLine final : public StrokeAccessors<GraphicLine> {
    YKR_VALUE(GraphicLine)

public:
    double GetXStartPoint() const;
    void SetXStartPoint(double x);

    double GetYStartPoint() const;
    void SetYStartPoint(double y);

    double GetXEndPoint() const;
    void SetXEndPoint(double x);

    double GetYEndPoint() const;
    void SetYEndPoint(double y);

    const RgbColor& GetLineColor() const;
    RgbColor& GetLineColor();
    void SetLineColor(const RgbColor& color);
};

} // namespace Ykr::PDF
