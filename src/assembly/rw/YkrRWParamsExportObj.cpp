#include <Ykr/RW/ParamsExportObj.h>

#include "assembly/ParameterBindings.h"

namespace Ykr::RW {

YKR_DEFINE_VALUE(ParamsExportObj)

UTF8String ParamsExportObj::GetTextureFolder() const { return d->TextureFolder; }
void ParamsExportObj::SetTextureFolder(const UTF8String& text) { StoreText(d, d->TextureFolder, text); }

} // namespace Ykr::RW
