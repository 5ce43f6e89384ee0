#include <Ykr/RW/ParamsProE.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsProE)

UTF8String ParamsProE::GetCodePageName() const { return d->CodePageName; }
void ParamsProE::SetCodePageName(const UTF8String& text) { StoreText(d, d->CodePageName, text); }

signed char ParamsProE::GetDisplayTolerance() const { return d->DisplayTolerance; }
void ParamsProE::SetDisplayTolerance(signed char enabled) { d->DisplayTolerance = ToFlag(enabled); }

signed char ParamsProE::GetDisplaySubpartAnnotations() const { return d->DisplaySubpartAnnotations; }
void ParamsProE::SetDisplaySubpartAnnotations(signed char enabled) { d->DisplaySubpartAnnotations = ToFlag(enabled); }

YkrProESessionColorType ParamsProE::GetSessionColorType() const { return d->SessionColorType; }
void ParamsProE::SetSessionColorType(YkrProESessionColorType value) { d->SessionColorType = value; }

YkrProEFamilyTables ParamsProE::GetFamilyTables() const { return d->FamilyTables; }
void ParamsProE::SetFamilyTables(YkrProEFamilyTables value) { d->FamilyTables = value; }

signed char ParamsProE::GetBoolOpUseGenericIfNoTess() const { return d->BoolOpUseGenericIfNoTess; }
void ParamsProE::SetBoolOpUseGenericIfNoTess(signed char enabled) { d->BoolOpUseGenericIfNoTess = ToFlag(enabled); }

signed char ParamsProE::GetFlexCompUseGenericIfNoTess() const { return d->FlexCompUseGenericIfNoTess; }
void ParamsProE::SetFlexCompUseGenericIfNoTess(signed char enabled) { d->FlexCompUseGenericIfNoTess = ToFlag(enabled); }

signed char ParamsProE::GetHideSkeletons() const { return d->HideSkeletons; }
void ParamsProE::SetHideSkeletons(signed char enabled) { d->HideSkeletons = ToFlag(enabled); }

signed char ParamsProE::GetReadExplodeStateAsView() const { return d->ReadExplodeStateAsView; }
void ParamsProE::SetReadExplodeStateAsView(signed char enabled) { d->ReadExplodeStateAsView = ToFlag(enabled); }

signed char ParamsProE::GetDisplayVisibleDatum() const { return d->DisplayVisibleDatum; }
void ParamsProE::SetDisplayVisibleDatum(signed char enabled) { d->DisplayVisibleDatum = ToFlag(enabled); }

YkrProEReadConstructEntities ParamsProE::GetReadConstructEntities() const { return d->ReadConstructEntities; }
void ParamsProE::SetReadConstructEntities(YkrProEReadConstructEntities value) { d->ReadConstructEntities = value; }

signed char ParamsProE::GetComputeHomeView() const { return d->ComputeHomeView; }
void ParamsProE::SetComputeHomeView(signed char enabled) { d->ComputeHomeView = ToFlag(enabled); }

signed char ParamsProE::GetHandlePMIScreenLocation() const { return d->HandlePMIScreenLocation; }
void ParamsProE::SetHandlePMIScreenLocation(signed char enabled) { d->HandlePMIScreenLocation = ToFlag(enabled); }

} // namespace Ykr::RW
