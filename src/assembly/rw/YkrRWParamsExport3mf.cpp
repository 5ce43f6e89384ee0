#include <Ykr/RW/ParamsExport3mf.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExport3mf)

signed char ParamsExport3mf::GetKeepCurrentTessellation() const { return d->KeepCurrentTessellation; }
void ParamsExport3mf::SetKeepCurrentTessellation(signed char enabled) { d->KeepCurrentTessellation = ToFlag(enabled); }

const ParamsTessellation& ParamsExport3mf::GetTessellation() const {
    return CachedRecord<ParamsTessellation>(d, d->Tessellation);
}
ParamsTessellation& ParamsExport3mf::GetTessellation() { return CachedRecord<ParamsTessellation>(d, d->Tessellation); }
void ParamsExport3mf::SetTessellation(const ParamsTessellation& options) { StoreRecord(d, d->Tessellation, options); }

UTF8String ParamsExport3mf::GetDescription() const { return d->Description; }
void ParamsExport3mf::SetDescription(const UTF8String& text) { StoreText(d, d->Description, text); }

UTF8String ParamsExport3mf::GetCopyright() const { return d->Copyright; }
void ParamsExport3mf::SetCopyright(const UTF8String& text) { StoreText(d, d->Copyright, text); }

UTF8String ParamsExport3mf::GetLicenseTerms() const { return d->LicenseTerms; }
void ParamsExport3mf::SetLicenseTerms(const UTF8String& text) { StoreText(d, d->LicenseTerms, text); }

} // namespace Ykr::RW
