#include <Ykr/Interval.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Interval)

double Interval::GetMin() const { return d->Min; }
void Interval::SetMin(double min) { d->Min = min; }

double Interval::GetMax() const { return d->Max; }
void Interval::SetMax(double max) { d->Max = max; }

} // namespace Ykr
