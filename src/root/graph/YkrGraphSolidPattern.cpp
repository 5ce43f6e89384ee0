#include <Ykr/Graph/SolidPattern.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(SolidPattern)

signed char SolidPattern::GetMaterial() const { return d->Material; }
void SolidPattern::SetMaterial(signed char isMaterial) { d->Material = ToFlag(isMaterial); }

unsigned int SolidPattern::GetRgbColorIndex() const { return d->RgbColorIndex; }
void SolidPattern::SetRgbColorIndex(unsigned int index) { d->RgbColorIndex = index; }

unsigned int SolidPattern::GetNextPatternIndex() const { return d->NextPatternIndex; }
void SolidPattern::SetNextPatternIndex(unsigned int index) { d->NextPatternIndex = index; }

} // namespace Ykr::Graph
