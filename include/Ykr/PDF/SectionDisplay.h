#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RgbColor.h>

namespace Ykr::PDF {

/// How an artwork shows a section of its model: the cutting plane, the intersection and their colours.
class YKR_API SectionDisplay final {
    YKR_VALUE(SectionDisplay)

public:
    signed char GetIsCuttingPlaneVisible() const;
    void SetIsCuttingPlaneVisible(signed char isCuttingPlaneVisible);

    double GetOpacity() const;
    void SetOpacity(double opacity);

    const RgbColor& GetCuttingPlaneColor() const;
    RgbColor& GetCuttingPlaneColor();
    void SetCuttingPlaneColor(const RgbColor& color);

    signed char GetIsSectionVisible() const;
    void SetIsSectionVisible(signed char isSectionVisible);

    const RgbColor& GetIntersectionColor() const;
    RgbColor& GetIntersectionColor();
    void SetIntersectionColor(const RgbColor& color);

    signed char GetAddSectionCaps() const;
    void SetAddSectionCaps(signed char addSectionCaps);
};

} // namespace Ykr::PDF
