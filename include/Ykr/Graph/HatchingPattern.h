#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Graph/HatchingPatternLine.h>

namespace Ykr::Graph {

/// A row of the global fill-pattern table that fills with lines. Fill patterns of any kind chain by their next index.
class YKR_API HatchingPattern final {
    YKR_VALUE(HatchingPattern)

public:
    const HatchingPatternLineArray& GetHatchLines() const;
    HatchingPatternLineArray& GetHatchLines();
    void SetHatchLines(const HatchingPatternLineArray& lines);

    unsigned int GetNextPatternIndex() const;
    void SetNextPatternIndex(unsigned int index);
};

} // namespace Ykr::Graph
