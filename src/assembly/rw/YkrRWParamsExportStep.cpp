#include <Ykr/RW/ParamsExportStep.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportStep)

YkrEStepFormat ParamsExportStep::GetStepFormat() const { return d->StepFormat; }
void ParamsExportStep::SetStepFormat(YkrEStepFormat value) { d->StepFormat = value; }

signed char ParamsExportStep::GetSaveFacetedToWireframe() const { return d->SaveFacetedToWireframe; }
void ParamsExportStep::SetSaveFacetedToWireframe(signed char enabled) { d->SaveFacetedToWireframe = ToFlag(enabled); }

signed char ParamsExportStep::GetSaveAnalyticsToNurbs() const { return d->SaveAnalyticsToNurbs; }
void ParamsExportStep::SetSaveAnalyticsToNurbs(signed char enabled) { d->SaveAnalyticsToNurbs = ToFlag(enabled); }

signed char ParamsExportStep::GetUseShortNames() const { return d->UseShortNames; }
void ParamsExportStep::SetUseShortNames(signed char enabled) { d->UseShortNames = ToFlag(enabled); }

UTF8String ParamsExportStep::GetApplication() const { return d->Application; }
void ParamsExportStep::SetApplication(const UTF8String& text) { StoreText(d, d->Application, text); }

UTF8String ParamsExportStep::GetVersion() const { return d->Version; }
void ParamsExportStep::SetVersion(const UTF8String& text) { StoreText(d, d->Version, text); }

signed char ParamsExportStep::GetWritePMI() const { return d->WritePMI; }
void ParamsExportStep::SetWritePMI(signed char enabled) { d->WritePMI = ToFlag(enabled); }

signed char ParamsExportStep::GetWriteAttributes() const { return d->WriteAttributes; }
void ParamsExportStep::SetWriteAttributes(signed char enabled) { d->WriteAttributes = ToFlag(enabled); }

signed char ParamsExportStep::GetWriteUVCurves() const { return d->WriteUVCurves; }
void ParamsExportStep::SetWriteUVCurves(signed char enabled) { d->WriteUVCurves = ToFlag(enabled); }

UTF8String ParamsExportStep::GetConfig() const { return d->Config; }
void ParamsExportStep::SetConfig(const UTF8String& text) { StoreText(d, d->Config, text); }

signed char ParamsExportStep::GetWriteValidationProperties() const { return d->WriteValidationProperties; }
void ParamsExportStep::SetWriteValidationProperties(signed char enabled) {
    d->WriteValidationProperties = ToFlag(enabled);
}

signed char ParamsExportStep::GetWritePMIWithSemantic() const { return d->WritePMIWithSemantic; }
void ParamsExportStep::SetWritePMIWithSemantic(signed char enabled) { d->WritePMIWithSemantic = ToFlag(enabled); }

signed char ParamsExportStep::GetWritePMIAsTessellated() const { return d->WritePMIAsTessellated; }
void ParamsExportStep::SetWritePMIAsTessellated(signed char enabled) { d->WritePMIAsTessellated = ToFlag(enabled); }

UTF8String ParamsExportStep::GetUser() const { return d->User; }
void ParamsExportStep::SetUser(const UTF8String& text) { StoreText(d, d->User, text); }

UTF8String ParamsExportStep::GetOrganisation() const { return d->Organisation; }
void ParamsExportStep::SetOrganisation(const UTF8String& text) { StoreText(d, d->Organisation, text); }

UTF8String ParamsExportStep::GetAuthorisation() const { return d->Authorisation; }
void ParamsExportStep::SetAuthorisation(const UTF8String& text) { StoreText(d, d->Authorisation, text); }

} // namespace Ykr::RW
