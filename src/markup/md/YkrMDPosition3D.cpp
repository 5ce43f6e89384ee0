#include <Ykr/MD/Position3D.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(Position3D)

const Vector3d& Position3D::GetPosition() const { return CachedRecord<Vector3d>(d, d->Position); }
Vector3d& Position3D::GetPosition() { return CachedRecord<Vector3d>(d, d->Position); }
void Position3D::SetPosition(const Vector3d& position) { StoreRecord(d, d->Position, position); }

} // namespace Ykr::MD
