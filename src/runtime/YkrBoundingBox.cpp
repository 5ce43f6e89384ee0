#include <Ykr/BoundingBox.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(BoundingBox)

BoundingBox::BoundingBox(const Vector3d& min, const Vector3d& max) : BoundingBox() {
    d->Min.X = min.GetX();
    d->Min.Y = min.GetY();
    d->Min.Z = min.GetZ();
    d->Max.X = max.GetX();
    d->Max.Y = max.GetY();
    d->Max.Z = max.GetZ();
}

const Vector3d& BoundingBox::GetMin() const { return CachedRecord<Vector3d>(d, d->Min); }
Vector3d& BoundingBox::GetMin() { return CachedRecord<Vector3d>(d, d->Min); }
void BoundingBox::SetMin(const Vector3d& min) { StoreRecord(d, d->Min, min); }

const Vector3d& BoundingBox::GetMax() const { return CachedRecord<Vector3d>(d, d->Max); }
Vector3d& BoundingBox::GetMax() { return CachedRecord<Vector3d>(d, d->Max); }
void BoundingBox::SetMax(const Vector3d& max) { StoreRecord(d, d->Max, max); }

} // namespace Ykr
