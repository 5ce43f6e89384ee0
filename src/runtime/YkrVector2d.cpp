/*
 * Implements a pair of doubles kept in the record behind d, each component read and written on its
 * own.
 */
#include <Ykr/Vector2d.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Vector2d)

Vector2d::Vector2d(double x, double y) : Vector2d() {
    // The delegated constructor has already run, so d can be written to.
    d->X = x;
    d->Y = y;
}

double Vector2d::GetX() const { return d->X; }
void Vector2d::SetX(double x) { d->X = x; }

double Vector2d::GetY() const { return d->Y; }
void Vector2d::SetY(double y) { d->Y = y; }

} // namespace Ykr
