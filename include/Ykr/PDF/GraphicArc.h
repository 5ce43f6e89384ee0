#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/ShapeAccessors.h>

namespace Ykr::PDF {

/// An arc about a centre, to draw on a page or as a segment of a composite path.
class YKR_API GraphicArc final : public StrokeAccessors<GraphicArc>, public FillAccessors<GraphicArc> {
    YKR_VALUE(GraphicArc)
    YKR_MOVE_ONLY(GraphicArc)

public:
    double GetXStartPoint() const;
    void SetXStartPoint(double x);

    double GetYStartPoint() const;
    void SetYStartPoint(double y);

    double GetXEndPoint() const;
    void SetXEndPoint(double x);

    double GetYEndPoint() const;
    void SetYEndPoint(double y);

    double GetXCenterPoint() const;
    void SetXCenterPoint(double x);

    double GetYCenterPoint() const;
    void SetYCenterPoint(double y);

    const RgbColor& GetArcColor() const;
    RgbColor& GetArcColor();
    void SetArcColor(const RgbColor& color);
};

} // namespace Ykr::PDF
