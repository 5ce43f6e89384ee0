#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/RgbColor.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The fonts, unit and colour with which a load reads PMI. The substitution font starts as "Myriad CAD". The size field
/// of the default colour stays 0 until SetDefaultColor() is called.
class YKR_API ParamsPmi final {
    YKR_VALUE(ParamsPmi)

public:
    signed char GetAlwaysSubstituteFont() const;
    void SetAlwaysSubstituteFont(signed char enabled);

    UTF8String GetSubstitutionFont() const;
    void SetSubstitutionFont(const UTF8String& text);

    int GetNumberOfDigitsAfterDot() const;
    void SetNumberOfDigitsAfterDot(int value);

    YkrEUnits GetDefaultUnit() const;
    void SetDefaultUnit(YkrEUnits value);

    const UTF8StringArray& GetProprietaryFontDirectories() const;
    UTF8StringArray& GetProprietaryFontDirectories();

    const Graph::RgbColor& GetDefaultColor() const;
    Graph::RgbColor& GetDefaultColor();
    void SetDefaultColor(const Graph::RgbColor& color);

    signed char GetAlwaysUseDefaultColor() const;
    void SetAlwaysUseDefaultColor(signed char enabled);
};

} // namespace Ykr::RW
