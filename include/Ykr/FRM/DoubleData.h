#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::FRM {

/// The real numbers of a feature; see Feature::GetDoubleData().
class YKR_API DoubleData final {
    YKR_VALUE(DoubleData)

public:
    const DoubleArray& GetDoubleValues() const;
    DoubleArray& GetDoubleValues();
};

} // namespace Ykr::FRM
