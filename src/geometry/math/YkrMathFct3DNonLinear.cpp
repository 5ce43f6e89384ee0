#include <Ykr/Math/Fct3DNonLinear.h>

#include "geometry/MathBindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct3DNonLinear)

const Fct3DLinear& Fct3DNonLinear::GetLeftLinear() const { return CachedEntity<Fct3DLinear>(d, d->LeftLinear); }
Fct3DLinear& Fct3DNonLinear::GetLeftLinear() { return CachedEntity<Fct3DLinear>(d, d->LeftLinear); }
void Fct3DNonLinear::SetLeftLinear(const Fct3DLinear& function) { StoreHandle(d, d->LeftLinear, function); }

const Fct3DLinear& Fct3DNonLinear::GetRightLinear() const { return CachedEntity<Fct3DLinear>(d, d->RightLinear); }
Fct3DLinear& Fct3DNonLinear::GetRightLinear() { return CachedEntity<Fct3DLinear>(d, d->RightLinear); }
void Fct3DNonLinear::SetRightLinear(const Fct3DLinear& function) { StoreHandle(d, d->RightLinear, function); }

double Fct3DNonLinear::Getd2() const { return d->D2; }
void Fct3DNonLinear::Setd2(double d2) { d->D2 = d2; }

} // namespace Ykr::Math
