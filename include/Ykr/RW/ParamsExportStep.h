#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/RW.h>

namespace Ykr::RW {

/// The options of an export to STEP.
class YKR_API ParamsExportStep final {
    YKR_VALUE(ParamsExportStep)

public:
    YkrEStepFormat GetStepFormat() const;
    void SetStepFormat(YkrEStepFormat value);

    signed char GetSaveFacetedToWireframe() const;
    void SetSaveFacetedToWireframe(signed char enabled);

    signed char GetSaveAnalyticsToNurbs() const;
    void SetSaveAnalyticsToNurbs(signed char enabled);

    signed char GetUseShortNames() const;
    void SetUseShortNames(signed char enabled);

    UTF8String GetApplication() const;
    void SetApplication(const UTF8String& text);

    UTF8String GetVersion() const;
    void SetVersion(const UTF8String& text);

    signed char GetWritePMI() const;
    void SetWritePMI(signed char enabled);

    signed char GetWriteAttributes() const;
    void SetWriteAttributes(signed char enabled);

    signed char GetWriteUVCurves() const;
    void SetWriteUVCurves(signed char enabled);

    UTF8String GetConfig() const;
    void SetConfig(const UTF8String& text);

    signed char GetWriteValidationProperties() const;
    void SetWriteValidationProperties(signed char enabled);

    signed char GetWritePMIWithSemantic() const;
    void SetWritePMIWithSemantic(signed char enabled);

    signed char GetWritePMIAsTessellated() const;
    void SetWritePMIAsTessellated(signed char enabled);

    UTF8String GetUser() const;
    void SetUser(const UTF8String& text);

    UTF8String GetOrganisation() const;
    void SetOrganisation(const UTF8String& text);

    UTF8String GetAuthorisation() const;
    void SetAuthorisation(const UTF8String& text);
};

} // namespace Ykr::RW
