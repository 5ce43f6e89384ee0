#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr {

/// A range of a curve parameter.
class YKR_API Interval final {
    YKR_VALUE(Interval)

public:
    double GetMin() const;
    void SetMin(double min);

    double GetMax() const;
    void SetMax(double max);
};

} // namespace Ykr
