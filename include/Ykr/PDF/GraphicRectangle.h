#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RectD.h>
#include <Ykr/PDF/ShapeAccessors.h>

namespace Ykr::PDF {

/// A rectangle to draw on a page.
class YKR_API GraphicRectangle final : public StrokeAccessors<GraphicRectangle>,
                                       public FillAccessors<GraphicRectangle> {
    YKR_VALUE(GraphicRectangle)
    YKR_MOVE_ONLY(GraphicRectangle)

public:
    const RectD& GetRectangle() const;
    RectD& GetRectangle();
    void SetRectangle(const RectD& rectangle);

    const RgbColor& GetLineColor() const;
    RgbColor& GetLineColor();
    void SetLineColor(const RgbColor& color);
};

} // namespace Ykr::PDF
