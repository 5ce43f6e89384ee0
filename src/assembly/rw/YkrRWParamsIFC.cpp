#include <Ykr/RW/ParamsIFC.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsIFC)

UTF8String ParamsIFC::GetCodePageName() const { return d->CodePageName; }
void ParamsIFC::SetCodePageName(const UTF8String& text) { StoreText(d, d->CodePageName, text); }

UTF8String ParamsIFC::GetXMLFilePathForAttributes() const { return d->XMLFilePathForAttributes; }
void ParamsIFC::SetXMLFilePathForAttributes(const UTF8String& text) { StoreText(d, d->XMLFilePathForAttributes, text); }

signed char ParamsIFC::GetIFCOWNERHISTORYOptimized() const { return d->IFCOWNERHISTORYOptimized; }
void ParamsIFC::SetIFCOWNERHISTORYOptimized(signed char enabled) { d->IFCOWNERHISTORYOptimized = ToFlag(enabled); }

signed char ParamsIFC::GetFACETED_BREPAsOneFace() const { return d->FACETED_BREPAsOneFace; }
void ParamsIFC::SetFACETED_BREPAsOneFace(signed char enabled) { d->FACETED_BREPAsOneFace = ToFlag(enabled); }

signed char ParamsIFC::GetAttributesOnlyGlobalId() const { return d->AttributesOnlyGlobalId; }
void ParamsIFC::SetAttributesOnlyGlobalId(signed char enabled) { d->AttributesOnlyGlobalId = ToFlag(enabled); }

signed char ParamsIFC::GetHideWireframes() const { return d->HideWireframes; }
void ParamsIFC::SetHideWireframes(signed char enabled) { d->HideWireframes = ToFlag(enabled); }

} // namespace Ykr::RW
