#include <Ykr/RW/ParamsExportFbx.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportFbx)

signed char ParamsExportFbx::GetAscii() const { return d->Ascii; }
void ParamsExportFbx::SetAscii(signed char enabled) { d->Ascii = ToFlag(enabled); }

UTF8String ParamsExportFbx::GetTextureFolder() const { return d->TextureFolder; }
void ParamsExportFbx::SetTextureFolder(const UTF8String& text) { StoreText(d, d->TextureFolder, text); }

} // namespace Ykr::RW
