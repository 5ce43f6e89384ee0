#pragma once

#include <Ykr/Detail/Wrapper.h>

namespace Ykr::Graph {

/// A row of the global fill-pattern table that fills with one colour or material. Fill patterns of any kind chain by
/// their next index.
class YKR_API SolidPattern final {
    YKR_VALUE(SolidPattern)

public:
    signed char GetMaterial() const;
    void SetMaterial(signed char isMaterial);

    unsigned int GetRgbColorIndex() const;
    void SetRgbColorIndex(unsigned int index);

    unsigned int GetNextPatternIndex() const;
    void SetNextPatternIndex(unsigned int index);
};

} // namespace Ykr::Graph
