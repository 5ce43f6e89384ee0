#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::MD::Dim {

/// The separators, offsets and scale that one tolerance is written with. Setters change only this object; Commit() does
/// nothing.
class YKR_API SimpleToleranceFormat final : public AbstractEntity {
    YKR_ENTITY(SimpleToleranceFormat)

public:
    UTF8String GetName() const;
    void SetName(const UTF8String& name);

    int GetType() const;
    void SetType(int type);

    int GetSepar_1() const;
    void SetSepar_1(int separ1);

    int GetSepar_2() const;
    void SetSepar_2(int separ2);

    double GetSymbolH() const;
    void SetSymbolH(double symbolH);

    int GetSepTo_1() const;
    void SetSepTo_1(int sepTo1);

    int GetSepTo_2() const;
    void SetSepTo_2(int sepTo2);

    int GetSepTo_3() const;
    void SetSepTo_3(int sepTo3);

    int GetTrailing() const;
    void SetTrailing(int trailing);

    int GetFractLine() const;
    void SetFractLine(int fractLine);

    int GetPtOnValue() const;
    void SetPtOnValue(int ptOnValue);

    int GetAnchorPt() const;
    void SetAnchorPt(int anchorPt);

    double GetIntX() const;
    void SetIntX(double intX);

    double GetIntY() const;
    void SetIntY(double intY);

    double GetExtX() const;
    void SetExtX(double extX);

    double GetExtY() const;
    void SetExtY(double extY);

    int GetMergeSame() const;
    void SetMergeSame(int mergeSame);

    int GetShowNull() const;
    void SetShowNull(int showNull);

    double GetScale() const;
    void SetScale(double scale);
};

} // namespace Ykr::MD::Dim
