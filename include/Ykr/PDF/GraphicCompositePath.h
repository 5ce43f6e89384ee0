#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/GraphicArc.h>
#include <Ykr/PDF/GraphicBezierCurve.h>
#include <Ykr/PDF/GraphicLine.h>
#include <Ykr/PDF/ShapeAccessors.h>

namespace Ykr::PDF {

/// A path of lines, arcs and curves, which the SDK joins. The setters copy the segments with all that they hold.
class YKR_API GraphicCompositePath final : public StrokeAccessors<GraphicCompositePath>,
                                           public FillAccessors<GraphicCompositePath> {
    YKR_VALUE(GraphicCompositePath)
    YKR_MOVE_ONLY(GraphicCompositePath)

public:
    const GraphicLineArray& GetLines() const;
    GraphicLineArray& GetLines();
    void SetLines(const GraphicLineArray& lines);

    const GraphicArcArray& GetArcs() const;
    GraphicArcArray& GetArcs();
    void SetArcs(const GraphicArcArray& arcs);

    const GraphicBezierCurveArray& GetCurves() const;
    GraphicBezierCurveArray& GetCurves();
    void SetCurves(const GraphicBezierCurveArray& curves);

    const RgbColor& GetPathColor() const;
    RgbColor& GetPathColor();
    void SetPathColor(const RgbColor& color);
};

} // namespace Ykr::PDF
