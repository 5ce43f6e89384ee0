#include <Ykr/Math/Fct3DLinear.h>

#include "geometry/MathBindings.h"

#include <cstring>

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct3DLinear)

const double* Fct3DLinear::GetVector() const { return d->Vector; }
double* Fct3DLinear::GetVector() { return d->Vector; }
void Fct3DLinear::SetVector(const double* vector) { std::memmove(d->Vector, vector, sizeof d->Vector); }

} // namespace Ykr::Math
