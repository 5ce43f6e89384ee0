#include <Ykr/Graph/DottingPattern.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(DottingPattern)

double DottingPattern::GetPitch() const { return d->Pitch; }
void DottingPattern::SetPitch(double pitch) { d->Pitch = pitch; }

signed char DottingPattern::GetZigZag() const { return d->ZigZag; }
void DottingPattern::SetZigZag(signed char zigZag) { d->ZigZag = ToFlag(zigZag); }

unsigned int DottingPattern::GetColorIndex() const { return d->ColorIndex; }
void DottingPattern::SetColorIndex(unsigned int index) { d->ColorIndex = index; }

unsigned int DottingPattern::GetNextPatternIndex() const { return d->NextPatternIndex; }
void DottingPattern::SetNextPatternIndex(unsigned int index) { d->NextPatternIndex = index; }

} // namespace Ykr::Graph
