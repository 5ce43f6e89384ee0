#include <Ykr/MD/FCF/ToleranceValue.h>

#include "markup/MDBindings.h"

namespace Ykr::MD::FCF {

YKR_DEFINE_ENTITY(ToleranceValue)

const Value& ToleranceValue::GetValue() const { return CachedRecord<Value>(d, d->Value); }
Value& ToleranceValue::GetValue() { return CachedRecord<Value>(d, d->Value); }
void ToleranceValue::SetValue(const Value& value) { StoreRecord(d, d->Value, value); }

const TolerancePerUnit& ToleranceValue::GetTolerancePerUnit() const {
    return CachedEntity<TolerancePerUnit>(d, d->TolerancePerUnit);
}
TolerancePerUnit& ToleranceValue::GetTolerancePerUnit() {
    return CachedEntity<TolerancePerUnit>(d, d->TolerancePerUnit);
}
void ToleranceValue::SetTolerancePerUnit(const TolerancePerUnit& tolerancePerUnit) {
    StoreHandle(d, d->TolerancePerUnit, tolerancePerUnit);
}

const ProjectedZone& ToleranceValue::GetProjectedZone() const {
    return CachedEntity<ProjectedZone>(d, d->ProjectedZone);
}
ProjectedZone& ToleranceValue::GetProjectedZone() { return CachedEntity<ProjectedZone>(d, d->ProjectedZone); }
void ToleranceValue::SetProjectedZone(const ProjectedZone& projectedZone) {
    StoreHandle(d, d->ProjectedZone, projectedZone);
}

const Value& ToleranceValue::GetProfileTolerance() const { return CachedEntity<Value>(d, d->ProfileTolerance); }
Value& ToleranceValue::GetProfileTolerance() { return CachedEntity<Value>(d, d->ProfileTolerance); }
void ToleranceValue::SetProfileTolerance(const Value& profileTolerance) {
    StoreHandle(d, d->ProfileTolerance, profileTolerance);
}

const Value& ToleranceValue::GetMaximumBonus() const { return CachedEntity<Value>(d, d->MaximumBonus); }
Value& ToleranceValue::GetMaximumBonus() { return CachedEntity<Value>(d, d->MaximumBonus); }
void ToleranceValue::SetMaximumBonus(const Value& maximumBonus) { StoreHandle(d, d->MaximumBonus, maximumBonus); }

YkrMDGDTValueType ToleranceValue::GetValueType() const { return d->ValueType; }
void ToleranceValue::SetValueType(YkrMDGDTValueType valueType) { d->ValueType = valueType; }

EYkrMDGDTModifierType ToleranceValue::GetModifier() const { return d->Modifier; }
void ToleranceValue::SetModifier(EYkrMDGDTModifierType modifier) { d->Modifier = modifier; }

YkrBool ToleranceValue::GetFreeState() const { return d->FreeState; }
void ToleranceValue::SetFreeState(signed char freeState) { d->FreeState = ToFlag(freeState); }

YkrBool ToleranceValue::GetStatistical() const { return d->Statistical; }
void ToleranceValue::SetStatistical(signed char statistical) { d->Statistical = ToFlag(statistical); }

const ToleranceValue& ToleranceValue::GetNext() const { return CachedEntity<ToleranceValue>(d, d->Next); }
ToleranceValue& ToleranceValue::GetNext() { return CachedEntity<ToleranceValue>(d, d->Next); }
void ToleranceValue::SetNext(const ToleranceValue& next) { StoreHandle(d, d->Next, next); }

} // namespace Ykr::MD::FCF
