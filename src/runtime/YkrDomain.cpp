#include <Ykr/Domain.h>

#include "runtime/Bindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(Domain)

const Vector2d& Domain::GetMin() const { return CachedRecord<Vector2d>(d, d->Min); }
Vector2d& Domain::GetMin() { return CachedRecord<Vector2d>(d, d->Min); }
void Domain::SetMin(const Vector2d& min) { StoreRecord(d, d->Min, min); }

const Vector2d& Domain::GetMax() const { return CachedRecord<Vector2d>(d, d->Max); }
Vector2d& Domain::GetMax() { return CachedRecord<Vector2d>(d, d->Max); }
void Domain::SetMax(const Vector2d& max) { StoreRecord(d, d->Max, max); }

} // namespace Ykr
