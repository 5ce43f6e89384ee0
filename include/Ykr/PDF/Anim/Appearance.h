/*
 * Holds the colour, opacity, rendering style and reset flag that a KeyFrame carries as an optional
 * part, absent until KeyFrame::SetAppearanceData() adds it.
 */
#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/PDF/RgbColor.h>
#include <Ykr/Sdk/PDF3D.h>

namespace Ykr::PDF::Anim {

/// The appearance of the targets at a key frame.
class YKR_API Appearance final {
    YKR_VALUE(Appearance)

public:
    const RgbColor& GetColor() const;
    RgbColor& GetColor();
    void SetColor(const RgbColor& color);

    double GetOpacity() const;
    void SetOpacity(double opacity);

    // Takes the same enumeration as Annot3D and ActionSetRenderingStyle, here for the targets of
    // one key frame.
    YkrPDFERenderingStyle GetRenderingStyle() const;
    void SetRenderingStyle(YkrPDFERenderingStyle style);

    signed char GetResetAppearance() const;
    void SetResetAppearance(signed char reset);
};

} // namespace Ykr::PDF::Anim
