#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/MD/Dim/ToleranceFormat.h>
#include <Ykr/MD/Dim/ValueFormat.h>

namespace Ykr::MD::Dim {

/// The tolerances, texts and formats of one value of a dimension. As the main value of a ToleranceSizeValue it is a
/// view that starts without a handle. Setters change only this object; Commit() does nothing.
class YKR_API Value final : public AbstractEntity {
    YKR_ENTITY(Value)

public:
    int GetType() const;
    void SetType(int type);

    YkrBool GetFormat() const;
    void SetFormat(signed char format);

    double GetAccuracy() const;
    void SetAccuracy(double accuracy);

    double GetToleranceAccuracy() const;
    void SetToleranceAccuracy(double toleranceAccuracy);

    UTF8String GetFakeValue() const;
    void SetFakeValue(const UTF8String& fakeValue);

    double GetTolNumSup() const;
    void SetTolNumSup(double tolNumSup);

    double GetTolNumInf() const;
    void SetTolNumInf(double tolNumInf);

    UTF8String GetTolTxtSup() const;
    void SetTolTxtSup(const UTF8String& tolTxtSup);

    UTF8String GetTolTxtInf() const;
    void SetTolTxtInf(const UTF8String& tolTxtInf);

    UTF8String GetBeforeText() const;
    void SetBeforeText(const UTF8String& beforeText);

    UTF8String GetAfterText() const;
    void SetAfterText(const UTF8String& afterText);

    UTF8String GetAboveText() const;
    void SetAboveText(const UTF8String& aboveText);

    UTF8String GetBelowText() const;
    void SetBelowText(const UTF8String& belowText);

    unsigned short GetLastSeparDefinedNum() const;
    void SetLastSeparDefinedNum(unsigned short lastSeparDefinedNum);

    const ValueFormat& GetDimValueFormat() const;
    ValueFormat& GetDimValueFormat();
    void SetDimValueFormat(const ValueFormat& dimValueFormat);

    const ToleranceFormat& GetToleranceFormat() const;
    ToleranceFormat& GetToleranceFormat();
    void SetToleranceFormat(const ToleranceFormat& toleranceFormat);

    int GetOption() const;
    void SetOption(int option);

    double GetDeltaForMinMax() const;
    void SetDeltaForMinMax(double deltaForMinMax);

    const Value& GetChamferDimSecondValue() const;
    Value& GetChamferDimSecondValue();
    void SetChamferDimSecondValue(const Value& chamferDimSecondValue);
};

} // namespace Ykr::MD::Dim
