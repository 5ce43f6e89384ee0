#include <Ykr/RW/ParamsExportIges.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportIges)

signed char ParamsExportIges::GetSaveAnalyticsToNurbs() const { return d->SaveAnalyticsToNurbs; }
void ParamsExportIges::SetSaveAnalyticsToNurbs(signed char enabled) { d->SaveAnalyticsToNurbs = ToFlag(enabled); }

signed char ParamsExportIges::GetSaveFacetedToWireframe() const { return d->SaveFacetedToWireframe; }
void ParamsExportIges::SetSaveFacetedToWireframe(signed char enabled) { d->SaveFacetedToWireframe = ToFlag(enabled); }

signed char ParamsExportIges::GetSaveSolidsAsFaces() const { return d->SaveSolidsAsFaces; }
void ParamsExportIges::SetSaveSolidsAsFaces(signed char enabled) { d->SaveSolidsAsFaces = ToFlag(enabled); }

signed char ParamsExportIges::GetWriteHiddenObjects() const { return d->WriteHiddenObjects; }
void ParamsExportIges::SetWriteHiddenObjects(signed char enabled) { d->WriteHiddenObjects = ToFlag(enabled); }

signed char ParamsExportIges::GetWriteTessellation() const { return d->WriteTessellation; }
void ParamsExportIges::SetWriteTessellation(signed char enabled) { d->WriteTessellation = ToFlag(enabled); }

UTF8String ParamsExportIges::GetApplication() const { return d->Application; }
void ParamsExportIges::SetApplication(const UTF8String& text) { StoreText(d, d->Application, text); }

UTF8String ParamsExportIges::GetVersion() const { return d->Version; }
void ParamsExportIges::SetVersion(const UTF8String& text) { StoreText(d, d->Version, text); }

} // namespace Ykr::RW
