#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::FRM {

/// The texts of a feature; see Feature::GetStringData().
class YKR_API StringData final {
    YKR_VALUE(StringData)

public:
    const UTF8StringArray& GetStringValues() const;
    UTF8StringArray& GetStringValues();
};

} // namespace Ykr::FRM
