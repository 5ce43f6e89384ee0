#include <Ykr/Graph/HatchingPattern.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(HatchingPattern)

const HatchingPatternLineArray& HatchingPattern::GetHatchLines() const {
    return CachedArray<HatchingPatternLineArray>(d, d->HatchLines);
}
HatchingPatternLineArray& HatchingPattern::GetHatchLines() {
    return CachedArray<HatchingPatternLineArray>(d, d->HatchLines);
}
void HatchingPattern::SetHatchLines(const HatchingPatternLineArray& lines) { StoreArray(d, d->HatchLines, lines); }

unsigned int HatchingPattern::GetNextPatternIndex() const { return d->NextPatternIndex; }
void HatchingPattern::SetNextPatternIndex(unsigned int index) { d->NextPatternIndex = index; }

} // namespace Ykr::Graph
