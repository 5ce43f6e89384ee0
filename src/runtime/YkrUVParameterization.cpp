/*
 * Implements a value type whose state sits in the record behind d: a UV domain, a swap flag and
 * two coefficients each for U and V. Numbers and flag are read and written in the record directly,
 * while the domain is exposed as a Domain object through CachedRecord and written back through
 * StoreRecord.
 */
#include <Ykr/UVParameterization.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(UVParameterization)

const Domain& UVParameterization::GetUVDomain() const { return CachedRecord<Domain>(d, d->UVDomain); }
Domain& UVParameterization::GetUVDomain() { return CachedRecord<Domain>(d, d->UVDomain); }
void UVParameterization::SetUVDomain(const Domain& domain) { StoreRecord(d, d->UVDomain, domain); }

signed char UVParameterization::GetSwapUV() const { return d->SwapUV; }
// GetSwapUV returns what ToFlag made of the argument, which need not be the argument itself.
void UVParameterization::SetSwapUV(signed char swapped) { d->SwapUV = ToFlag(swapped); }

double UVParameterization::GetUCoeffA() const { return d->UCoeffA; }
void UVParameterization::SetUCoeffA(double coefficient) { d->UCoeffA = coefficient; }

double UVParameterization::GetVCoeffA() const { return d->VCoeffA; }
void UVParameterization::SetVCoeffA(double coefficient) { d->VCoeffA = coefficient; }

double UVParameterization::GetUCoeffB() const { return d->UCoeffB; }
void UVParameterization::SetUCoeffB(double coefficient) { d->UCoeffB = coefficient; }

double UVParameterization::GetVCoeffB() const { return d->VCoeffB; }
void UVParameterization::SetVCoeffB(double coefficient) { d->VCoeffB = coefficient; }

} // namespace Ykr
