#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options of an export to FBX.
class YKR_API ParamsExportFbx final {
    YKR_VALUE(ParamsExportFbx)

public:
    signed char GetAscii() const;
    void SetAscii(signed char enabled);

    UTF8String GetTextureFolder() const;
    void SetTextureFolder(const UTF8String& text);
};

} // namespace Ykr::RW
