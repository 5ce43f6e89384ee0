/*
 * Stores the parts of a composite curve: an array of curves, an array of boolean senses and a
 * closed flag.
 */
#include <Ykr/Crv/Composite.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Composite)

const BaseArray& Composite::GetCurves() const { return CachedArray<BaseArray>(d, d->Curves); }
BaseArray& Composite::GetCurves() { return CachedArray<BaseArray>(d, d->Curves); }
// Addresses only the curve array; Senses is a separate slot, so the caller keeps the two in step.
void Composite::SetCurves(const BaseArray& curves) { StoreArray(d, d->Curves, curves); }

const BoolArray& Composite::GetSenses() const { return CachedArray<BoolArray>(d, d->Senses); }
BoolArray& Composite::GetSenses() { return CachedArray<BoolArray>(d, d->Senses); }

signed char Composite::GetClosed() const { return d->Closed; }
// The flag comes from the caller and is not worked out from the curves.
void Composite::SetClosed(signed char closed) { d->Closed = ToFlag(closed); }

} // namespace Ykr::Crv
