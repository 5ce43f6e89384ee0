/*
 * Stores the data of a combination of functions: an array of functions and an array of
 * coefficients.
 */
#include <Ykr/Math/Fct1DCombination.h>

#include "geometry/MathBindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct1DCombination)

const Fct1DArray& Fct1DCombination::GetFunctions() const { return CachedArray<Fct1DArray>(d, d->Functions); }
Fct1DArray& Fct1DCombination::GetFunctions() { return CachedArray<Fct1DArray>(d, d->Functions); }
// Addresses only the functions; Coeffs is a separate array, so the caller keeps the two in step.
void Fct1DCombination::SetFunctions(const Fct1DArray& functions) { StoreArray(d, d->Functions, functions); }

const DoubleArray& Fct1DCombination::GetCoeffs() const { return CachedArray<DoubleArray>(d, d->Coeffs); }
DoubleArray& Fct1DCombination::GetCoeffs() { return CachedArray<DoubleArray>(d, d->Coeffs); }

} // namespace Ykr::Math
