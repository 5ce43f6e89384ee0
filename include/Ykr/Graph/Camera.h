#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr::Graph {

/// A point of view and its projection. Every number starts as 0, the aspect ratio and the zoom factor too, and none is
/// checked. Commit() creates it, once.
class YKR_API Camera final : public AbstractEntity {
    YKR_ENTITY(Camera)

public:
    signed char GetOrthographic() const;
    void SetOrthographic(signed char orthographic);

    const Vector3d& GetLocation() const;
    Vector3d& GetLocation();
    void SetLocation(const Vector3d& location);

    const Vector3d& GetLookAt() const;
    Vector3d& GetLookAt();
    void SetLookAt(const Vector3d& target);

    const Vector3d& GetUp() const;
    Vector3d& GetUp();
    void SetUp(const Vector3d& up);

    double GetXFovy() const;
    void SetXFovy(double fieldOfView);

    double GetYFovy() const;
    void SetYFovy(double fieldOfView);

    double GetAspectRatio() const;
    void SetAspectRatio(double ratio);

    double GetZNear() const;
    void SetZNear(double distance);

    double GetZFar() const;
    void SetZFar(double distance);

    double GetZoomFactor() const;
    void SetZoomFactor(double factor);
};

} // namespace Ykr::Graph
