/*
 * Implements the description of a section by one plane, given by an origin and a direction, with
 * two flags. Both vectors are nested records, exposed as Vector3d objects.
 */
#include <Ykr/PlanarSection.h>

#include "topology/OperationBindings.h"

namespace Ykr {

YKR_DEFINE_VALUE(PlanarSection)

const Vector3d& PlanarSection::GetOrigin() const { return CachedRecord<Vector3d>(d, d->Origin); }
Vector3d& PlanarSection::GetOrigin() { return CachedRecord<Vector3d>(d, d->Origin); }
void PlanarSection::SetOrigin(const Vector3d& origin) { StoreRecord(d, d->Origin, origin); }

const Vector3d& PlanarSection::GetDirection() const { return CachedRecord<Vector3d>(d, d->Direction); }
Vector3d& PlanarSection::GetDirection() { return CachedRecord<Vector3d>(d, d->Direction); }
// The vector is not normalized here.
void PlanarSection::SetDirection(const Vector3d& direction) { StoreRecord(d, d->Direction, direction); }

// A flag, not a color value: the setter passes its argument through ToFlag.
YkrBool PlanarSection::GetColor() const { return d->Color; }
void PlanarSection::SetColor(signed char color) { d->Color = ToFlag(color); }

YkrBool PlanarSection::GetCreateFaces() const { return d->CreateFaces; }
void PlanarSection::SetCreateFaces(signed char createFaces) { d->CreateFaces = ToFlag(createFaces); }

} // namespace Ykr
