#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A row of the global line-pattern table: the lengths of dashes and gaps, which are edited through GetLengths().
class YKR_API LinePattern final {
    YKR_VALUE(LinePattern)

public:
    const DoubleArray& GetLengths() const;
    DoubleArray& GetLengths();

    double GetPhase() const;
    void SetPhase(double phase);

    signed char GetRealLength() const;
    void SetRealLength(signed char realLength);
};

} // namespace Ykr::Graph
