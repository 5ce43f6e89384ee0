/*
 * Implements a view plane given by an origin and two axes, each an array of doubles inside the
 * record, and a clip box flag.
 */
#include <Ykr/HLR/ViewPlane.h>

#include "topology/OperationBindings.h"

#include <cstring>

namespace Ykr::HLR {

YKR_DEFINE_VALUE(ViewPlane)

const double* ViewPlane::GetOrigin() const { return d->Origin; }
// Points into the record, so writing through it changes the plane at once.
double* ViewPlane::GetOrigin() { return d->Origin; }
// Copies the full size of the field, so `origin` must point to that many doubles. With memmove it
// may also be the pointer that GetOrigin returned.
void ViewPlane::SetOrigin(const double* origin) { std::memmove(d->Origin, origin, sizeof d->Origin); }

const double* ViewPlane::GetAxis1() const { return d->Axis1; }
double* ViewPlane::GetAxis1() { return d->Axis1; }
void ViewPlane::SetAxis1(const double* axis) { std::memmove(d->Axis1, axis, sizeof d->Axis1); }

const double* ViewPlane::GetAxis2() const { return d->Axis2; }
double* ViewPlane::GetAxis2() { return d->Axis2; }
void ViewPlane::SetAxis2(const double* axis) { std::memmove(d->Axis2, axis, sizeof d->Axis2); }

YkrBool ViewPlane::GetUseClipBox() const { return d->UseClipBox; }
void ViewPlane::SetUseClipBox(signed char useClipBox) { d->UseClipBox = ToFlag(useClipBox); }

} // namespace Ykr::HLR
