/*
 * Implements three doubles kept in the record behind d, each component read and written on its
 * own, with no normalization.
 */
#include <Ykr/Vector3d.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Vector3d)

Vector3d::Vector3d(double x, double y, double z) : Vector3d() {
    // The delegated constructor has already run, so d can be written to.
    d->X = x;
    d->Y = y;
    d->Z = z;
}

double Vector3d::GetX() const { return d->X; }
void Vector3d::SetX(double x) { d->X = x; }

double Vector3d::GetY() const { return d->Y; }
void Vector3d::SetY(double y) { d->Y = y; }

double Vector3d::GetZ() const { return d->Z; }
void Vector3d::SetZ(double z) { d->Z = z; }

} // namespace Ykr
