#include <Ykr/PDF/DashPattern.h>

#include "pdf/Bindings.h"

namespace Ykr::PDF {

YKR_DEFINE_VALUE(DashPattern)

const DoubleArray& DashPattern::GetDashes() const { return CachedArray<DoubleArray>(d, d->Dashes); }
DoubleArray& DashPattern::GetDashes() { return CachedArray<DoubleArray>(d, d->Dashes); }

double DashPattern::GetDashPhase() const { return d->DashPhase; }
void DashPattern::SetDashPhase(double phase) { d->DashPhase = phase; }

} // namespace Ykr::PDF
