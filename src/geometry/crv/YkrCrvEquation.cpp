/*
 * Describes a curve by three one-variable functions, one for each coordinate, together with an
 * interval. The interval is handled as a record, while the functions are handled as entities typed
 * Math::Fct1D, so any class derived from it can supply a coordinate.
 */
#include <Ykr/Crv/Equation.h>

#include "geometry/CurveBindings.h"

namespace Ykr::Crv {

YKR_DEFINE_ENTITY(Equation)

const Interval& Equation::GetMaxInterval() const { return CachedRecord<Interval>(d, d->MaxInterval); }
Interval& Equation::GetMaxInterval() { return CachedRecord<Interval>(d, d->MaxInterval); }
// The interval is supplied by the caller and is not computed from the three functions.
void Equation::SetMaxInterval(const Interval& interval) { StoreRecord(d, d->MaxInterval, interval); }

const Math::Fct1D& Equation::GetFunctionX() const { return CachedEntity<Math::Fct1D>(d, d->FunctionX); }
Math::Fct1D& Equation::GetFunctionX() { return CachedEntity<Math::Fct1D>(d, d->FunctionX); }
// Each coordinate has its own slot, so replacing this function leaves FunctionY and FunctionZ as
// they were.
void Equation::SetFunctionX(const Math::Fct1D& function) { StoreHandle(d, d->FunctionX, function); }

const Math::Fct1D& Equation::GetFunctionY() const { return CachedEntity<Math::Fct1D>(d, d->FunctionY); }
Math::Fct1D& Equation::GetFunctionY() { return CachedEntity<Math::Fct1D>(d, d->FunctionY); }
void Equation::SetFunctionY(const Math::Fct1D& function) { StoreHandle(d, d->FunctionY, function); }

const Math::Fct1D& Equation::GetFunctionZ() const { return CachedEntity<Math::Fct1D>(d, d->FunctionZ); }
Math::Fct1D& Equation::GetFunctionZ() { return CachedEntity<Math::Fct1D>(d, d->FunctionZ); }
void Equation::SetFunctionZ(const Math::Fct1D& function) { StoreHandle(d, d->FunctionZ, function); }

} // namespace Ykr::Crv
