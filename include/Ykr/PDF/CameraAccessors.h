#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Sdk/PDF3D.h>
#include <Ykr/Vector3d.h>

namespace Ykr::PDF {

/// The accessors of the camera that a 3D view and a key frame's camera both describe.
template <class Kind> class YKR_API CameraAccessors {
public:
    const Vector3d& GetPosition() const;
    Vector3d& GetPosition();
    void SetPosition(const Vector3d& position);

    const Vector3d& GetTarget() const;
    Vector3d& GetTarget();
    void SetTarget(const Vector3d& target);

    const Vector3d& GetUp() const;
    Vector3d& GetUp();
    void SetUp(const Vector3d& up);

    double GetZoom() const;
    void SetZoom(double zoom);

    YkrPDFEProjectionMode GetProjectionMode() const;
    void SetProjectionMode(YkrPDFEProjectionMode mode);

    double GetFieldOfView() const;
    void SetFieldOfView(double fieldOfView);
};

} // namespace Ykr::PDF
