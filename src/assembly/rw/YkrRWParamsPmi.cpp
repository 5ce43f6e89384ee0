#include <Ykr/RW/ParamsPmi.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsPmi)

signed char ParamsPmi::GetAlwaysSubstituteFont() const { return d->AlwaysSubstituteFont; }
void ParamsPmi::SetAlwaysSubstituteFont(signed char enabled) { d->AlwaysSubstituteFont = ToFlag(enabled); }

UTF8String ParamsPmi::GetSubstitutionFont() const { return d->SubstitutionFont; }
void ParamsPmi::SetSubstitutionFont(const UTF8String& text) { StoreText(d, d->SubstitutionFont, text); }

int ParamsPmi::GetNumberOfDigitsAfterDot() const { return d->NumberOfDigitsAfterDot; }
void ParamsPmi::SetNumberOfDigitsAfterDot(int value) { d->NumberOfDigitsAfterDot = value; }

YkrEUnits ParamsPmi::GetDefaultUnit() const { return d->DefaultUnit; }
void ParamsPmi::SetDefaultUnit(YkrEUnits value) { d->DefaultUnit = value; }

const UTF8StringArray& ParamsPmi::GetProprietaryFontDirectories() const {
    return CachedArray<UTF8StringArray>(d, d->ProprietaryFontDirectories);
}
UTF8StringArray& ParamsPmi::GetProprietaryFontDirectories() {
    return CachedArray<UTF8StringArray>(d, d->ProprietaryFontDirectories);
}

const Graph::RgbColor& ParamsPmi::GetDefaultColor() const { return CachedRecord<Graph::RgbColor>(d, d->DefaultColor); }
Graph::RgbColor& ParamsPmi::GetDefaultColor() { return CachedRecord<Graph::RgbColor>(d, d->DefaultColor); }
void ParamsPmi::SetDefaultColor(const Graph::RgbColor& color) { StoreRecord(d, d->DefaultColor, color); }

signed char ParamsPmi::GetAlwaysUseDefaultColor() const { return d->AlwaysUseDefaultColor; }
void ParamsPmi::SetAlwaysUseDefaultColor(signed char enabled) { d->AlwaysUseDefaultColor = ToFlag(enabled); }

} // namespace Ykr::RW
