#pragma once

#include <Ykr/Detail/Wrapper.h>
#include <Ykr/Vector3d.h>

namespace Ykr {

/// A cut by a profile of points that is extruded along a direction.
class YKR_API MultiPlanarSection final {
    YKR_VALUE(MultiPlanarSection)

public:
    const Vector3dArray& GetPoints() const;
    Vector3dArray& GetPoints();
    void SetPoints(const Vector3dArray& points);

    const Vector3d& GetExtrudeDirection() const;
    Vector3d& GetExtrudeDirection();
    void SetExtrudeDirection(const Vector3d& direction);

    const Vector3d& GetProfileNormal() const;
    Vector3d& GetProfileNormal();
    void SetProfileNormal(const Vector3d& normal);
};

} // namespace Ykr
