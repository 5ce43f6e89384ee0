#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Interval.h>

namespace Ykr {

/// The parameter range of a curve, with the two coefficients of its linear reparameterization. All start as 0.
class YKR_API Parameterization final {
    YKR_VALUE(Parameterization)

public:
    const Interval& GetInterval() const;
    Interval& GetInterval();
    void SetInterval(const Interval& interval);

    double GetCoeffA() const;
    void SetCoeffA(double coefficient);

    double GetCoeffB() const;
    void SetCoeffB(double coefficient);
};

} // namespace Ykr
