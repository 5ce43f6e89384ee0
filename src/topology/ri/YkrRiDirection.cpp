#include <Ykr/Ri/Direction.h>

#include "topology/ItemBindings.h"

namespace Ykr::Ri {

YKR_DEFINE_ENTITY(Direction)

signed char Direction::GetHasOrigin() const { return d->HasOrigin; }
void Direction::SetHasOrigin(signed char hasOrigin) { d->HasOrigin = ToFlag(hasOrigin); }

const Vector3d& Direction::GetOrigin() const { return CachedRecord<Vector3d>(d, d->Origin); }
Vector3d& Direction::GetOrigin() { return CachedRecord<Vector3d>(d, d->Origin); }
void Direction::SetOrigin(const Vector3d& origin) { StoreRecord(d, d->Origin, origin); }

const Vector3d& Direction::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& Direction::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
void Direction::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

YkrStatus Direction::Edit() { return FetchOnSuccess(*this, Call(YkrRiDirectionEdit, DataOf(*this), GetId())); }

} // namespace Ykr::Ri
