#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Dim/SimpleToleranceFormat.h>

namespace Ykr::MD::Dim {

/// Two simple tolerance formats, each with its offsets, anchor and separator. Setters change only this object; Commit()
/// does nothing.
class YKR_API CombinedToleranceFormat final : public AbstractEntity {
    YKR_ENTITY(CombinedToleranceFormat)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    int GetType() const;
    void SetType(int type);

    const SimpleToleranceFormat& GetToleranceFormat1() const;
    SimpleToleranceFormat& GetToleranceFormat1();
    void SetToleranceFormat1(const SimpleToleranceFormat& toleranceFormat1);

    double GetExtX1() const;
    void SetExtX1(double extX1);

    double GetExtY1() const;
    void SetExtY1(double extY1);

    int GetAnchorPt1() const;
    void SetAnchorPt1(int anchorPt1);

    int GetPtOnValue1() const;
    void SetPtOnValue1(int ptOnValue1);

    int GetSepar_1() const;
    void SetSepar_1(int separ1);

    const SimpleToleranceFormat& GetToleranceFormat2() const;
    SimpleToleranceFormat& GetToleranceFormat2();
    void SetToleranceFormat2(const SimpleToleranceFormat& toleranceFormat2);

    double GetExtX2() const;
    void SetExtX2(double extX2);

    double GetExtY2() const;
    void SetExtY2(double extY2);

    int GetAnchorPt2() const;
    void SetAnchorPt2(int anchorPt2);

    int GetPtOnValue2() const;
    void SetPtOnValue2(int ptOnValue2);

    int GetSepar_2() const;
    void SetSepar_2(int separ2);
};

} // namespace Ykr::MD::Dim
