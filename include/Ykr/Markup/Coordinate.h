#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/TextPosition.h>

namespace Ykr::Markup {

/// The dimensioned coordinates of a point. It is built on the handle of a Mkp::Markup. Setters change only the local
/// copy, and Commit() does nothing.
class YKR_API Coordinate final : public AbstractEntity {
    YKR_ENTITY(Coordinate)

public:
    double GetLitDimensionedX() const;
    void SetLitDimensionedX(double litDimensionedX);

    double GetLitDimensionedY() const;
    void SetLitDimensionedY(double litDimensionedY);

    double GetLitDimensionedZ() const;
    void SetLitDimensionedZ(double litDimensionedZ);

    YkrBool GetType3D() const;
    void SetType3D(signed char type3D);

    const MD::TextPosition& GetTextPosition() const;
    MD::TextPosition& GetTextPosition();
    void SetTextPosition(const MD::TextPosition& textPosition);
};

} // namespace Ykr::Markup
