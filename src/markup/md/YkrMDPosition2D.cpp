#include <Ykr/MD/Position2D.h>

#include "markup/MDBindings.h"

namespace Ykr::MD {

YKR_DEFINE_ENTITY(Position2D)

const Vector2d& Position2D::GetPosition() const { return CachedRecord<Vector2d>(d, d->Position); }
Vector2d& Position2D::GetPosition() { return CachedRecord<Vector2d>(d, d->Position); }
void Position2D::SetPosition(const Vector2d& position) { StoreRecord(d, d->Position, position); }

double Position2D::GetOffset() const { return d->Offset; }
void Position2D::SetOffset(double offset) { d->Offset = offset; }

const Surf::Plane& Position2D::GetPlane() const { return CachedEntity<Surf::Plane>(d, d->Plane); }
Surf::Plane& Position2D::GetPlane() { return CachedEntity<Surf::Plane>(d, d->Plane); }
void Position2D::SetPlane(const Surf::Plane& plane) { StoreHandle(d, d->Plane, plane); }

} // namespace Ykr::MD
