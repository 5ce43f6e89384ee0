#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr {

/// The results of a computation of physical properties, and its three options: UseGeometryOnRiBRep, AccuracyLevel
/// (0.99 at first) and IncludeHiddenRIs. A matrix is nine doubles inside the record.
class YKR_API PhysicalProperties final {
    YKR_VALUE(PhysicalProperties)

public:
    const Vector3d& GetGravityCenter() const;
    Vector3d& GetGravityCenter();
    void SetGravityCenter(const Vector3d& center);

    double GetSurface() const;
    void SetSurface(double surface);

    YkrBool GetVolumeComputed() const;
    void SetVolumeComputed(signed char volumeComputed);

    double GetVolume() const;
    void SetVolume(double volume);

    const Vector3d& GetSurfacicGravityCenter() const;
    Vector3d& GetSurfacicGravityCenter();
    void SetSurfacicGravityCenter(const Vector3d& center);

    /// The matrices are nine doubles, in the structure itself. A setter copies nine from `matrix`, and nothing from
    /// null.
    const double* GetAreaMatrixOfInertia() const;
    double* GetAreaMatrixOfInertia();
    void SetAreaMatrixOfInertia(const double* matrix);

    const double* GetVolumeMatrixOfInertia() const;
    double* GetVolumeMatrixOfInertia();
    void SetVolumeMatrixOfInertia(const double* matrix);

    YkrBool GetUseGeometryOnRiBRep() const;
    void SetUseGeometryOnRiBRep(signed char useGeometryOnRiBRep);

    double GetAccuracyLevel() const;
    void SetAccuracyLevel(double accuracyLevel);

    YkrBool GetIncludeHiddenRIs() const;
    void SetIncludeHiddenRIs(signed char includeHiddenRIs);
};

} // namespace Ykr
