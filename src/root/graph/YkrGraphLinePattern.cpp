#include <Ykr/Graph/LinePattern.h>

#include "root/GraphBindings.h"

namespace Ykr::Graph {

YKR_DEFINE_VALUE(LinePattern)

const DoubleArray& LinePattern::GetLengths() const { return CachedArray<DoubleArray>(d, d->Lengths); }
DoubleArray& LinePattern::GetLengths() { return CachedArray<DoubleArray>(d, d->Lengths); }

double LinePattern::GetPhase() const { return d->Phase; }
void LinePattern::SetPhase(double phase) { d->Phase = phase; }

signed char LinePattern::GetRealLength() const { return d->RealLength; }
void LinePattern::SetRealLength(signed char realLength) { d->RealLength = ToFlag(realLength); }

} // namespace Ykr::Graph
