/*
 * Implements the physical properties of a model: surface, volume, centers of gravity and matrices
 * of inertia, along with flags and an accuracy level. The centers are exposed as Vector3d objects
 * through CachedRecord, whereas the matrices are handed out as pointers into the record. Each
 * setter changes one field, and nothing is derived from the others.
 */
#include <Ykr/PhysicalProperties.h>

#include "topology/OperationBindings.h"

#include <cstring>

namespace Ykr {

YKR_DEFINE_VALUE(PhysicalProperties)

const Vector3d& PhysicalProperties::GetGravityCenter() const { return CachedRecord<Vector3d>(d, d->GravityCenter); }
Vector3d& PhysicalProperties::GetGravityCenter() { return CachedRecord<Vector3d>(d, d->GravityCenter); }
void PhysicalProperties::SetGravityCenter(const Vector3d& center) { StoreRecord(d, d->GravityCenter, center); }

double PhysicalProperties::GetSurface() const { return d->Surface; }
void PhysicalProperties::SetSurface(double surface) { d->Surface = surface; }

YkrBool PhysicalProperties::GetVolumeComputed() const { return d->VolumeComputed; }
void PhysicalProperties::SetVolumeComputed(signed char volumeComputed) { d->VolumeComputed = ToFlag(volumeComputed); }

double PhysicalProperties::GetVolume() const { return d->Volume; }
// Does not set VolumeComputed, so a caller that stores a volume has to set that flag too.
void PhysicalProperties::SetVolume(double volume) { d->Volume = volume; }

const Vector3d& PhysicalProperties::GetSurfacicGravityCenter() const {
    return CachedRecord<Vector3d>(d, d->SurfacicGravityCenter);
}
Vector3d& PhysicalProperties::GetSurfacicGravityCenter() { return CachedRecord<Vector3d>(d, d->SurfacicGravityCenter); }
// A field apart from GravityCenter; setting one center leaves the other as it is.
void PhysicalProperties::SetSurfacicGravityCenter(const Vector3d& center) {
    StoreRecord(d, d->SurfacicGravityCenter, center);
}

const double* PhysicalProperties::GetAreaMatrixOfInertia() const { return d->AreaMatrixOfInertia; }
// Points into the record, so it must not be used after this object is gone, and writing through it
// changes the matrix directly.
double* PhysicalProperties::GetAreaMatrixOfInertia() { return d->AreaMatrixOfInertia; }
void PhysicalProperties::SetAreaMatrixOfInertia(const double* matrix) {
    // Null leaves the matrix as it was. Any other pointer must lead to as many doubles as the
    // field holds, since its full size is copied; memmove allows the source to be the field
    // itself.
    if (matrix)
        std::memmove(d->AreaMatrixOfInertia, matrix, sizeof d->AreaMatrixOfInertia);
}

const double* PhysicalProperties::GetVolumeMatrixOfInertia() const { return d->VolumeMatrixOfInertia; }
double* PhysicalProperties::GetVolumeMatrixOfInertia() { return d->VolumeMatrixOfInertia; }
void PhysicalProperties::SetVolumeMatrixOfInertia(const double* matrix) {
    // Treats null and overlap as the area matrix does.
    if (matrix)
        std::memmove(d->VolumeMatrixOfInertia, matrix, sizeof d->VolumeMatrixOfInertia);
}

YkrBool PhysicalProperties::GetUseGeometryOnRiBRep() const { return d->UseGeometryOnRiBRep; }
void PhysicalProperties::SetUseGeometryOnRiBRep(signed char useGeometryOnRiBRep) {
    d->UseGeometryOnRiBRep = ToFlag(useGeometryOnRiBRep);
}

double PhysicalProperties::GetAccuracyLevel() const { return d->AccuracyLevel; }
// Stored as given, with no range check.
void PhysicalProperties::SetAccuracyLevel(double accuracyLevel) { d->AccuracyLevel = accuracyLevel; }

YkrBool PhysicalProperties::GetIncludeHiddenRIs() const { return d->IncludeHiddenRIs; }
void PhysicalProperties::SetIncludeHiddenRIs(signed char includeHiddenRIs) {
    d->IncludeHiddenRIs = ToFlag(includeHiddenRIs);
}

} // namespace Ykr
