#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::FRM {

/// The integers of a feature; see Feature::GetIntegerData().
class YKR_API IntegerData final {
    YKR_VALUE(IntegerData)

public:
    const LongArray& GetLongValues() const;
    LongArray& GetLongValues();
};

} // namespace Ykr::FRM
