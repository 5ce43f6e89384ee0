#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A row of the global fill-pattern table that fills with dots. Fill patterns of any kind chain by their next index.
class YKR_API DottingPattern final {
    YKR_VALUE(DottingPattern)

public:
    double GetPitch() const;
    void SetPitch(double pitch);

    signed char GetZigZag() const;
    void SetZigZag(signed char zigZag);

    unsigned int GetColorIndex() const;
    void SetColorIndex(unsigned int index);

    unsigned int GetNextPatternIndex() const;
    void SetNextPatternIndex(unsigned int index);
};

} // namespace Ykr::Graph
