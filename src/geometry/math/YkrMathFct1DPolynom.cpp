#include <Ykr/Math/Fct1DPolynom.h>

#include "geometry/MathBindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct1DPolynom)

const DoubleArray& Fct1DPolynom::GetCoeffs() const { return CachedArray<DoubleArray>(d, d->Coeffs); }
DoubleArray& Fct1DPolynom::GetCoeffs() { return CachedArray<DoubleArray>(d, d->Coeffs); }

} // namespace Ykr::Math
