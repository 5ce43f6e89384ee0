#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to OBJ.
class YKR_API ParamsExportObj final {
    YKR_VALUE(ParamsExportObj)

public:
    UTF8String GetTextureFolder() const;
    void SetTextureFolder(const UTF8String& text);
};

} // namespace Ykr::RW
