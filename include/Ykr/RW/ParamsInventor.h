#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::RW {

/// The options for reading Inventor files.
class YKR_API ParamsInventor final {
    YKR_VALUE(ParamsInventor)

public:
    signed char GetUseTessForFile() const;
    void SetUseTessForFile(signed char enabled);
};

} // namespace Ykr::RW
