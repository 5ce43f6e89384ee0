#include <Ykr/RW/ParamsStep.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsStep)

signed char ParamsStep::GetPreferProductName() const { return d->PreferProductName; }
void ParamsStep::SetPreferProductName(signed char enabled) { d->PreferProductName = ToFlag(enabled); }

signed char ParamsStep::GetPreferFirstColor() const { return d->PreferFirstColor; }
void ParamsStep::SetPreferFirstColor(signed char enabled) { d->PreferFirstColor = ToFlag(enabled); }

YkrEStepNameFromNAUO ParamsStep::GetNameFromNAUO() const { return d->NameFromNAUO; }
void ParamsStep::SetNameFromNAUO(YkrEStepNameFromNAUO value) { d->NameFromNAUO = value; }

UTF8String ParamsStep::GetCodePageName() const { return d->CodePageName; }
void ParamsStep::SetCodePageName(const UTF8String& text) { StoreText(d, d->CodePageName, text); }

signed char ParamsStep::GetSplitSHELL_BASED_SURFACE_MODEL() const { return d->SplitSHELL_BASED_SURFACE_MODEL; }
void ParamsStep::SetSplitSHELL_BASED_SURFACE_MODEL(signed char enabled) {
    d->SplitSHELL_BASED_SURFACE_MODEL = ToFlag(enabled);
}

signed char ParamsStep::GetHealOrientations() const { return d->HealOrientations; }
void ParamsStep::SetHealOrientations(signed char enabled) { d->HealOrientations = ToFlag(enabled); }

signed char ParamsStep::GetReadValidationProperties() const { return d->ReadValidationProperties; }
void ParamsStep::SetReadValidationProperties(signed char enabled) { d->ReadValidationProperties = ToFlag(enabled); }

signed char ParamsStep::GetComputeValidationProperties() const { return d->ComputeValidationProperties; }
void ParamsStep::SetComputeValidationProperties(signed char enabled) {
    d->ComputeValidationProperties = ToFlag(enabled);
}

signed char ParamsStep::GetAddResultToName() const { return d->AddResultToName; }
void ParamsStep::SetAddResultToName(signed char enabled) { d->AddResultToName = ToFlag(enabled); }

const ValidationPropertiesThreshold& ParamsStep::GetValidationPropertiesThreshold() const {
    return CachedRecord<ValidationPropertiesThreshold>(d, d->ValidationPropertiesThreshold);
}
ValidationPropertiesThreshold& ParamsStep::GetValidationPropertiesThreshold() {
    return CachedRecord<ValidationPropertiesThreshold>(d, d->ValidationPropertiesThreshold);
}
void ParamsStep::SetValidationPropertiesThreshold(const ValidationPropertiesThreshold& thresholds) {
    StoreRecord(d, d->ValidationPropertiesThreshold, thresholds);
}

} // namespace Ykr::RW
