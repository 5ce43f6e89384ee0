#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Dim/Foreshortened.h>
#include <Ykr/MD/Dim/LineSymbol.h>
#include <Ykr/MD/Dim/SecondPart.h>
#include <Ykr/Ri/Curve.h>
#include <Ykr/Sdk/MD.h>

namespace Ykr::MD::Dim {

/// The line of a dimension, with its symbols. Setters change only this object; Commit() does nothing.
class YKR_API Line final : public AbstractEntity {
    YKR_ENTITY(Line)

public:
    const LineSymbol& GetSymbol1() const;
    LineSymbol& GetSymbol1();
    void SetSymbol1(const LineSymbol& symbol1);

    const LineSymbol& GetSymbol2() const;
    LineSymbol& GetSymbol2();
    void SetSymbol2(const LineSymbol& symbol2);

    const LineSymbol& GetLeaderSymbol() const;
    LineSymbol& GetLeaderSymbol();
    void SetLeaderSymbol(const LineSymbol& leaderSymbol);

    EYkrMDDimensionLineGraphicalRepresentation GetGraphRepresentation() const;
    void SetGraphRepresentation(EYkrMDDimensionLineGraphicalRepresentation graphRepresentation);

    const SecondPart& GetSecondPart() const;
    SecondPart& GetSecondPart();
    void SetSecondPart(const SecondPart& secondPart);

    unsigned short GetStyle() const;
    void SetStyle(unsigned short style);

    float GetThickness() const;
    void SetThickness(float thickness);

    unsigned short GetReversal() const;
    void SetReversal(unsigned short reversal);

    const Foreshortened& GetForeshortened() const;
    Foreshortened& GetForeshortened();
    void SetForeshortened(const Foreshortened& foreshortened);

    double GetLeaderAngle() const;
    void SetLeaderAngle(double leaderAngle);

    EYkrMDDimensionLineExtensionType GetExtension() const;
    void SetExtension(EYkrMDDimensionLineExtensionType extension);

    const Ri::Curve& GetExplicitCurve() const;
    Ri::Curve& GetExplicitCurve();
    void SetExplicitCurve(const Ri::Curve& explicitCurve);
};

} // namespace Ykr::MD::Dim
