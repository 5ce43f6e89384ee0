#include <Ykr/Parameterization.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Parameterization)

const Interval& Parameterization::GetInterval() const { return CachedRecord<Interval>(d, d->Interval); }
Interval& Parameterization::GetInterval() { return CachedRecord<Interval>(d, d->Interval); }
void Parameterization::SetInterval(const Interval& interval) { StoreRecord(d, d->Interval, interval); }

double Parameterization::GetCoeffA() const { return d->CoeffA; }
void Parameterization::SetCoeffA(double coefficient) { d->CoeffA = coefficient; }

double Parameterization::GetCoeffB() const { return d->CoeffB; }
void Parameterization::SetCoeffB(double coefficient) { d->CoeffB = coefficient; }

} // namespace Ykr
