#include <Ykr/MD/ToleranceSizeValue.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(ToleranceSizeValue)

EYkrMDDimensionType ToleranceSizeValue::GetType() const { return d->Type; }
void ToleranceSizeValue::SetType(EYkrMDDimensionType type) { d->Type = type; }

const Dim::Value& ToleranceSizeValue::GetMainValue() const { return CachedRecord<Dim::Value>(d, d->MainValue); }
Dim::Value& ToleranceSizeValue::GetMainValue() { return CachedRecord<Dim::Value>(d, d->MainValue); }
void ToleranceSizeValue::SetMainValue(const Dim::Value& mainValue) { StoreRecord(d, d->MainValue, mainValue); }

const Dim::Value& ToleranceSizeValue::GetDualValue() const { return CachedEntity<Dim::Value>(d, d->DualValue); }
Dim::Value& ToleranceSizeValue::GetDualValue() { return CachedEntity<Dim::Value>(d, d->DualValue); }
void ToleranceSizeValue::SetDualValue(const Dim::Value& dualValue) { StoreHandle(d, d->DualValue, dualValue); }

double ToleranceSizeValue::GetValue() const { return d->Value; }
void ToleranceSizeValue::SetValue(double value) { d->Value = value; }

UTF8String ToleranceSizeValue::GetSeparator() const { return d->Separator; }
void ToleranceSizeValue::SetSeparator(const UTF8String& separator) { StoreText(d, d->Separator, separator); }

EYkrMDDimensionSymbolType ToleranceSizeValue::GetSymbol() const { return d->Symbol; }
void ToleranceSizeValue::SetSymbol(EYkrMDDimensionSymbolType symbol) { d->Symbol = symbol; }

} // namespace Ykr::MD
