#include <Ykr/MD/Dim/Value.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::Dim {

YKR_DEFINE_ENTITY(Value)

int Value::GetType() const { return d->Type; }
void Value::SetType(int type) { d->Type = type; }

YkrBool Value::GetFormat() const { return d->Format; }
void Value::SetFormat(signed char format) { d->Format = ToFlag(format); }

double Value::GetAccuracy() const { return d->Accuracy; }
void Value::SetAccuracy(double accuracy) { d->Accuracy = accuracy; }

double Value::GetToleranceAccuracy() const { return d->ToleranceAccuracy; }
void Value::SetToleranceAccuracy(double toleranceAccuracy) { d->ToleranceAccuracy = toleranceAccuracy; }

UTF8String Value::GetFakeValue() const { return d->FakeValue; }
void Value::SetFakeValue(const UTF8String& fakeValue) { StoreText(d, d->FakeValue, fakeValue); }

double Value::GetTolNumSup() const { return d->TolNumSup; }
void Value::SetTolNumSup(double tolNumSup) { d->TolNumSup = tolNumSup; }

double Value::GetTolNumInf() const { return d->TolNumInf; }
void Value::SetTolNumInf(double tolNumInf) { d->TolNumInf = tolNumInf; }

UTF8String Value::GetTolTxtSup() const { return d->TolTxtSup; }
void Value::SetTolTxtSup(const UTF8String& tolTxtSup) { StoreText(d, d->TolTxtSup, tolTxtSup); }

UTF8String Value::GetTolTxtInf() const { return d->TolTxtInf; }
void Value::SetTolTxtInf(const UTF8String& tolTxtInf) { StoreText(d, d->TolTxtInf, tolTxtInf); }

UTF8String Value::GetBeforeText() const { return d->BeforeText; }
void Value::SetBeforeText(const UTF8String& beforeText) { StoreText(d, d->BeforeText, beforeText); }

UTF8String Value::GetAfterText() const { return d->AfterText; }
void Value::SetAfterText(const UTF8String& afterText) { StoreText(d, d->AfterText, afterText); }

UTF8String Value::GetAboveText() const { return d->AboveText; }
void Value::SetAboveText(const UTF8String& aboveText) { StoreText(d, d->AboveText, aboveText); }

UTF8String Value::GetBelowText() const { return d->BelowText; }
void Value::SetBelowText(const UTF8String& belowText) { StoreText(d, d->BelowText, belowText); }

unsigned short Value::GetLastSeparDefinedNum() const { return d->LastSeparDefinedNum; }
void Value::SetLastSeparDefinedNum(unsigned short lastSeparDefinedNum) { d->LastSeparDefinedNum = lastSeparDefinedNum; }

const ValueFormat& Value::GetDimValueFormat() const { return CachedEntity<ValueFormat>(d, d->DimValueFormat); }
ValueFormat& Value::GetDimValueFormat() { return CachedEntity<ValueFormat>(d, d->DimValueFormat); }
void Value::SetDimValueFormat(const ValueFormat& dimValueFormat) { StoreHandle(d, d->DimValueFormat, dimValueFormat); }

const ToleranceFormat& Value::GetToleranceFormat() const {
    return CachedEntity<ToleranceFormat>(d, d->ToleranceFormat);
}
ToleranceFormat& Value::GetToleranceFormat() { return CachedEntity<ToleranceFormat>(d, d->ToleranceFormat); }
void Value::SetToleranceFormat(const ToleranceFormat& toleranceFormat) {
    StoreHandle(d, d->ToleranceFormat, toleranceFormat);
}

int Value::GetOption() const { return d->Option; }
void Value::SetOption(int option) { d->Option = option; }

double Value::GetDeltaForMinMax() const { return d->DeltaForMinMax; }
void Value::SetDeltaForMinMax(double deltaForMinMax) { d->DeltaForMinMax = deltaForMinMax; }

const Value& Value::GetChamferDimSecondValue() const { return CachedEntity<Value>(d, d->ChamferDimSecondValue); }
Value& Value::GetChamferDimSecondValue() { return CachedEntity<Value>(d, d->ChamferDimSecondValue); }
void Value::SetChamferDimSecondValue(const Value& chamferDimSecondValue) {
    StoreHandle(d, d->ChamferDimSecondValue, chamferDimSecondValue);
}

} // namespace Ykr::MD::Dim
