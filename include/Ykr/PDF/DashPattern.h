#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::PDF {

/// The dashes that a shape is stroked with.
class YKR_API DashPattern final {
    YKR_VALUE(DashPattern)

public:
    const DoubleArray& GetDashes() const;
    DoubleArray& GetDashes();

    double GetDashPhase() const;
    void SetDashPhase(double phase);
};

} // namespace Ykr::PDF
