#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading CATIA V4 files.
class YKR_API ParamsCatiaV4 final {
    YKR_VALUE(ParamsCatiaV4)

public:
    UTF8String GetRootDirLogicalName() const;
    void SetRootDirLogicalName(const UTF8String& text);

    signed char GetAllowSearchInOtherLogicalNames() const;
    void SetAllowSearchInOtherLogicalNames(signed char enabled);
};

} // namespace Ykr::RW
