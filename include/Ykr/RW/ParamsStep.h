#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/RW/ValidationPropertiesThreshold.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options for reading STEP files.
class YKR_API ParamsStep final {
    YKR_VALUE(ParamsStep)

public:
    signed char GetPreferProductName() const;
    void SetPreferProductName(signed char enabled);

    signed char GetPreferFirstColor() const;
    void SetPreferFirstColor(signed char enabled);

    YkrEStepNameFromNAUO GetNameFromNAUO() const;
    void SetNameFromNAUO(YkrEStepNameFromNAUO value);

    UTF8String GetCodePageName() const;
    void SetCodePageName(const UTF8String& text);

    signed char GetSplitSHELL_BASED_SURFACE_MODEL() const;
    void SetSplitSHELL_BASED_SURFACE_MODEL(signed char enabled);

    signed char GetHealOrientations() const;
    void SetHealOrientations(signed char enabled);

    signed char GetReadValidationProperties() const;
    void SetReadValidationProperties(signed char enabled);

    signed char GetComputeValidationProperties() const;
    void SetComputeValidationProperties(signed char enabled);

    signed char GetAddResultToName() const;
    void SetAddResultToName(signed char enabled);

    const ValidationPropertiesThreshold& GetValidationPropertiesThreshold() const;
    ValidationPropertiesThreshold& GetValidationPropertiesThreshold();
    void SetValidationPropertiesThreshold(const ValidationPropertiesThreshold& thresholds);
};

} // namespace Ykr::RW
