#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// A directory in which a load looks for the files of an assembly.
class YKR_API ParamsSearchDir final {
    YKR_VALUE(ParamsSearchDir)

public:
    UTF8String GetPhysicalPath() const;
    void SetPhysicalPath(const UTF8String& text);

    UTF8String GetLogicalName() const;
    void SetLogicalName(const UTF8String& text);

    signed char GetRecursive() const;
    void SetRecursive(signed char enabled);
};

} // namespace Ykr::RW
