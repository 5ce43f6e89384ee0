#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::Dim {

/// The symbol at an end of a dimension line or of its leader. Setters change only this object; Commit() does nothing.
class YKR_API LineSymbol final : public AbstractEntity {
    YKR_ENTITY(LineSymbol)

public:
    EYkrMDDimensionSymbolShape GetShape() const;
    void SetShape(EYkrMDDimensionSymbolShape shape);

    unsigned int GetLineColor() const;
    void SetLineColor(unsigned int lineColor);

    float GetThickness() const;
    void SetThickness(float thickness);

    float GetArrowLength() const;
    void SetArrowLength(float arrowLength);

    float GetArrowAngle() const;
    void SetArrowAngle(float arrowAngle);
};

} // namespace Ykr::MD::Dim
