/*
 * Stores the two functions of a fraction, P and Q, as entities typed by the base class Fct1D.
 */
#include <Ykr/Math/Fct1DFraction.h>

#include "geometry/MathBindings.h"

namespace Ykr::Math {

YKR_DEFINE_ENTITY(Fct1DFraction)

const Fct1D& Fct1DFraction::GetP() const { return CachedEntity<Fct1D>(d, d->P); }
Fct1D& Fct1DFraction::GetP() { return CachedEntity<Fct1D>(d, d->P); }
// Either slot can hold any derived function, and setting one leaves the other unchanged.
void Fct1DFraction::SetP(const Fct1D& function) { StoreHandle(d, d->P, function); }

const Fct1D& Fct1DFraction::GetQ() const { return CachedEntity<Fct1D>(d, d->Q); }
Fct1D& Fct1DFraction::GetQ() { return CachedEntity<Fct1D>(d, d->Q); }
void Fct1DFraction::SetQ(const Fct1D& function) { StoreHandle(d, d->Q, function); }

} // namespace Ykr::Math
